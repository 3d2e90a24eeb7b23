// A horizontal slider with a value between a minimum and a maximum. Pressing or dragging on it
// (while interactable) moves the value to the pointer's place along its rectangle.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace zr {

class FieldReader;

class Slider : public Selectable, public IPointerDownHandler, public IDragHandler {
public:
    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    float value() const { return _value; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // Clamped to [minValue, maxValue] (and rounded with wholeNumbers); raises onValueChanged
    // when it moves.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // Position of the value between the ends, 0 to 1.
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);

    Event<float> onValueChanged;

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    void Deserialize(const FieldReader& in);

private:
    void Set(float v, bool notify);
    void SetFromPointer(const PointerEventData& data);

    float _minValue = 0, _maxValue = 1, _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace zr
