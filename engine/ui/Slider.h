// A horizontal slider with a value between a minimum and a maximum.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace zr {

class FieldReader;

class Slider : public Component {
public:
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    float value() const { return _value; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // Clamped to [minValue, maxValue]; raises onValueChanged when it moves.
    void SetValue(float v);
    // Position of the value between the ends, 0 to 1.
    float normalizedValue() const;

    Event<float> onValueChanged;

    void Deserialize(const FieldReader& in);

private:
    float _minValue = 0, _maxValue = 1, _value = 0;
};

}  // namespace zr
