// A horizontal slider with a value between a minimum and a maximum. Pressing or dragging on it
// (while interactable) moves the value to the pointer's place along its rectangle. With a fill
// rectangle, that element's right anchor follows the value, so the fill's own picture shows it.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"

namespace zr {

class FieldReader;
class RectTransform;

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

    // The element whose right anchor is kept at the value's place (0 to 1), or none.
    void SetFillRect(RectTransform* fill);
    RectTransform* fillRect() const { return _fillRect.Get(); }


    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

    // Fields: "interactable", "minValue", "maxValue", "wholeNumbers", "value", "fillRect" (path).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override { UpdateFill(); }

private:
    void Set(float v, bool notify);
    void UpdateFill();
    void SetFromPointer(const PointerEventData& data);

    Handle<RectTransform> _fillRect;
    float _minValue = 0, _maxValue = 1, _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace zr
