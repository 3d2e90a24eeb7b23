#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"

namespace zr {

void Slider::SetMinValue(float v) {
    _minValue = v;
    SetValue(_value);
}

void Slider::SetMaxValue(float v) {
    _maxValue = v;
    SetValue(_value);
}

void Slider::SetValue(float v) {
    float clamped = _maxValue >= _minValue ? std::clamp(v, _minValue, _maxValue) : v;
    if (clamped == _value) return;
    _value = clamped;
    onValueChanged.Raise(_value);
}

float Slider::normalizedValue() const {
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0.0f;
}

void Slider::Deserialize(const FieldReader& in) {
    in.Read("minValue", _minValue);
    in.Read("maxValue", _maxValue);
    in.Read("value", _value);
}

}  // namespace zr
