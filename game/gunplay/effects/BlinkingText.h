// Blinks its label: hidden for the first half second, shown for the next, and so on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class Label;

class BlinkingText : public Component {
public:
    float timer = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    Handle<Label> _text;
};

}  // namespace zr
