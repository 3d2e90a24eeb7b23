/*
 * Shifts a UI element by each drag step and records its resting position. Awake takes the starting
 * position; without a RectTransform dragging does nothing.
 */
#include "game/gunplay/player/MobileButtonPositionSetting.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zr {

void MobileButtonPositionSetting::Awake() {
    _rectTransform = GetComponent<RectTransform>();
    if (_rectTransform) _elementPosition = _rectTransform->anchoredPosition();
}

void MobileButtonPositionSetting::OnDrag(PointerEventData& data) {
    RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    const Canvas* canvas = _canvas.Get();
    // Pointer movement is divided by the canvas scale: at scale 2, a delta of 10 moves the element
    // 5 units.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    rect->SetAnchoredPosition(rect->anchoredPosition() + data.delta / scale);
}

void MobileButtonPositionSetting::OnEndDrag(PointerEventData&) {
    if (RectTransform* rect = _rectTransform.Get()) _elementPosition = rect->anchoredPosition();
}

}  // namespace zr
