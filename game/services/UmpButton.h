// The consent button of the options window: shown only where the privacy options are required;
// a click opens them.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;

class UmpButton : public Component {
public:
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;

private:
    // The button to listen to; the one on this object when not set.
    Handle<Button> _button;
    Subscription _click;
};

}  // namespace zr
