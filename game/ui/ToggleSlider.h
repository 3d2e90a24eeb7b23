// A slider used as an on/off switch: whole values 0 (off) and 1 (on), with the handle and text
// coloured and the text localised for the state (in the language of the moment). StateChanged
// reports every change, and the state once more whenever the switch is enabled.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;
class Label;
class Slider;

class ToggleSlider : public Component {
public:
    Event<bool> StateChanged;

    void SetState(bool on);
    bool IsOn() const;

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnValueChanged(float value);
    void ShowState(bool on);

    Handle<Slider> _slider;
    Handle<Image> _handle;
    Handle<Label> _text;
    glm::vec4 _onHandleColor{0.3f, 0.8f, 0.4f, 1.0f};
    glm::vec4 _offHandleColor{0.55f, 0.55f, 0.55f, 1.0f};
    glm::vec4 _onTextColor{1.0f};
    glm::vec4 _offTextColor{0.8f, 0.8f, 0.8f, 1.0f};
    std::string _onKeyText = "ui.on";
    std::string _offKeyText = "ui.off";
    Subscription _valueChanged, _languageChanged;
};

}  // namespace zr
