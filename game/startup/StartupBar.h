// The start-up progress bar: a slider that glides to each step's number and a "step/max" title.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace zr {

class FieldReader;

class StartupBar : public Component {
public:
    void Setup(int minValue, int maxValue);
    // Shows progress up to `value`: the title changes at once, the slider glides there over
    // (current value / value) seconds.
    void Process(int value);
    bool IsPlaying() const;
    void Kill();

    void Deserialize(const FieldReader& in);

private:
    Handle<Label> _titleLabel;
    Handle<Slider> _progressSlider;
    std::shared_ptr<Sequence> _sequence;
};

}  // namespace zr
