/*
 * Moves a content rectangle behind a view rectangle by changing the content's anchored position.
 * Reading, setting and scrolling all start from Bounds, which gives both rectangles in root canvas
 * units, and work per axis with the hidden length, content size minus view size. Drag events feed
 * Scroll, and a move that shifts the content raises onValueChanged with the new normalised
 * position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace zr {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

// Returns false and leaves both outputs untouched when the content or a view rectangle is missing;
// callers then do nothing or report zero.
bool ScrollRect::Bounds(UiRect& view, UiRect& box) const {
    const RectTransform* v = View();
    const RectTransform* c = content.Get();
    if (!v || !c) return false;
    view = v->canvasRect();
    box = c->canvasRect();
    return true;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    UiRect view, box;
    if (!Bounds(view, box)) return glm::vec2(0.0f);
    glm::vec2 result{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = box.size[axis] - view.size[axis];
        // With the view at 0 and 100 long, and content at -50 and 300 long, 200 is hidden and the
        // result is 50 / 200 = 0.25.
        result[axis] = hidden > 0 ? (view.position[axis] - box.position[axis]) / hidden : 0.0f;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    UiRect view, box;
    if (!Bounds(view, box)) return;
    glm::vec2 shift{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = box.size[axis] - view.size[axis];
        if (hidden <= 0) continue;
        // Inverse of normalizedPosition: 0.25 of 200 hidden units puts the content's lower edge 50
        // below the view's.
        const float wantedMin = view.position[axis] - std::clamp(position[axis], 0.0f, 1.0f) * hidden;
        shift[axis] = wantedMin - box.position[axis];
    }
    if (shift == glm::vec2(0.0f)) return;
    content->SetAnchoredPosition(content->anchoredPosition() + shift);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::Scroll(glm::vec2 delta) {
    UiRect view, box;
    if (!Bounds(view, box)) return;
    const glm::bvec2 enabledAxes{horizontal, vertical};
    glm::vec2 shift{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = box.size[axis] - view.size[axis];
        if (!enabledAxes[axis] || hidden <= 0) continue;  // content that fits does not move
        // The content's lower edge stays between view.min - hidden and view.min.
        const float low = view.position[axis] - hidden, high = view.position[axis];
        // With limits -200 and 0, an edge at -50 and a delta of 80, the target 30 is clamped to 0
        // and the shift is 50.
        shift[axis] = std::clamp(box.position[axis] + delta[axis], low, high) - box.position[axis];
    }
    if (shift == glm::vec2(0.0f)) return;
    content->SetAnchoredPosition(content->anchoredPosition() + shift);
    onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button == 0) _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!_dragging) return;
    const RectTransform* v = View();
    // The pointer's delta is in pixels and Scroll takes canvas units: at 2 pixels per unit, a 10
    // pixel drag scrolls 5.
    Scroll(data.delta / (v ? v->scaleFactor() : 1.0f));
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::Deserialize(const FieldReader& in) {
    in.Ref("content", content);
    in.Ref("viewport", viewport);
    in.Read("horizontal", horizontal);
    in.Read("vertical", vertical);
}

}  // namespace zr
