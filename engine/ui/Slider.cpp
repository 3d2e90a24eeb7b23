/*
 * Keeps a number within a range and mirrors it in the fill element's right anchor. Pointer presses
 * and drags become a fraction of the slider's screen width, then a value, and end in Set, as do
 * the range and whole-number setters, so a changed limit re-clamps the value and can raise
 * onValueChanged.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace zr {

void Slider::SetMinValue(float v) {
    _minValue = v;
    SetValue(_value);
}

void Slider::SetMaxValue(float v) {
    _maxValue = v;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::Set(float v, bool notify) {
    // std::clamp is undefined when the low bound exceeds the high one, so a reversed range leaves
    // the value unclamped.
    float clamped = _maxValue >= _minValue ? std::clamp(v, _minValue, _maxValue) : v;
    if (_wholeNumbers) clamped = std::round(clamped);
    const bool changed = clamped != _value;
    _value = clamped;
    UpdateFill();  // the range may have moved under an unchanged value
    if (changed && notify) onValueChanged.Raise(_value);
}

void Slider::SetFillRect(RectTransform* fill) {
    _fillRect = fill;
    UpdateFill();
}

void Slider::UpdateFill() {
    if (RectTransform* fill = _fillRect.Get()) fill->SetAnchorMax({normalizedValue(), fill->anchorMax().y});
}

float Slider::normalizedValue() const {
    // An empty or reversed range gives 0 and avoids dividing by zero.
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float t) { SetValue(_minValue + (_maxValue - _minValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFromPointer(const PointerEventData& data) {
    const RectTransform* rt = rectTransform();
    if (!rt || !IsInteractable()) return;
    const UiRect r = rt->screenRect();
    if (r.width() <= 0) return;
    // On a rectangle starting at 100 and 200 wide, a pointer at 150 gives 0.25; SetNormalizedValue
    // clamps places beyond the ends.
    SetNormalizedValue((data.position.x - r.x()) / r.width());
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (data.button == 0) SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == 0) SetFromPointer(data);
}

void Slider::Deserialize(const FieldReader& in) {
    ReadSelectable(in);
    in.Read("minValue", _minValue);
    in.Read("maxValue", _maxValue);
    in.Read("wholeNumbers", _wholeNumbers);
    in.Read("value", _value);
    in.Ref("fillRect", _fillRect);
}

}  // namespace zr
