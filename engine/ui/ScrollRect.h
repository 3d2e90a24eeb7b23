// A scrolling view: dragging moves the content inside the viewport (this element unless one is
// set), along the enabled axes, never past the content's edges. The normalised position is 0 to
// 1 per axis: (0, 0) shows the content's lower-left corner, (0, 1) its top.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRect.h"

namespace zr {

class FieldReader;
class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    Event<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    bool dragging() const { return _dragging; }

    // Moves the content by `delta` canvas units, within its bounds.
    void Scroll(glm::vec2 delta);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void Deserialize(const FieldReader& in);

private:
    RectTransform* View() const;
    bool Bounds(UiRect& view, UiRect& box) const;

    bool _dragging = false;
};

}  // namespace zr
