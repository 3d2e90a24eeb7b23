/*
 * Drives a two-position slider and mirrors its value in colours and text. SetState and the
 * player's input both move the slider, whose change event leads to OnValueChanged, which redraws
 * and then raises StateChanged. The slider subscription lasts from Awake to OnDestroy, the
 * language one only while enabled.
 */
#include "game/ui/ToggleSlider.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/localization/LocalizationController.h"

namespace zr {

void ToggleSlider::Awake() {
    // Set up before the first enable, so a switch shown at once already reports its state.
    if (!_slider) return;
    _slider->SetMinValue(0);
    _slider->SetMaxValue(1);
    _slider->SetWholeNumbers(true);
    _valueChanged = _slider->onValueChanged.Scoped([this](float value) { OnValueChanged(value); });
}

void ToggleSlider::OnEnable() {
    // Redraws with the current language too, which covers a language change made while the switch
    // was disabled.
    if (_slider) OnValueChanged(_slider->value());
    // Calls ShowState rather than OnValueChanged, so a language change redraws the text without
    // raising StateChanged.
    _languageChanged =
        LocalizationController::Language().Changed.Scoped([this](const std::string&) { ShowState(IsOn()); });
}

void ToggleSlider::OnDisable() {
    _languageChanged.Reset();
}

void ToggleSlider::OnDestroy() {
    _valueChanged.Reset();
}

void ToggleSlider::SetState(bool on) {
    if (_slider) _slider->SetValue(on ? 1.0f : 0.0f);
}

bool ToggleSlider::IsOn() const {
    // The same threshold as in OnValueChanged; without a slider the switch reads as off.
    return _slider && _slider->value() >= 1.0f;
}

void ToggleSlider::OnValueChanged(float value) {
    const bool on = value >= 1.0f;
    ShowState(on);
    StateChanged.Raise(on);
}

void ToggleSlider::ShowState(bool on) {
    if (_handle) _handle->SetColor(on ? _onHandleColor : _offHandleColor);
    if (_text) {
        _text->SetColor(on ? _onTextColor : _offTextColor);
        _text->SetText(LocalizationController::Get(on ? _onKeyText : _offKeyText));
    }
}

void ToggleSlider::Deserialize(const FieldReader& in) {
    in.Ref("_slider", _slider);
    in.Ref("_handle", _handle);
    in.Ref("_text", _text);
    in.Read("_onHandleColor", _onHandleColor);
    in.Read("_offHandleColor", _offHandleColor);
    in.Read("_onTextColor", _onTextColor);
    in.Read("_offTextColor", _offTextColor);
    in.Read("_onKeyText", _onKeyText);
    in.Read("_offKeyText", _offKeyText);
}

}  // namespace zr
