// Lets a player move an on-screen control while the button settings are open: dragging moves
// the element by the pointer's movement in canvas units; the end of a drag remembers where it
// was left.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace zr {

class Canvas;
class RectTransform;

class MobileButtonPositionSetting : public Component, public IDragHandler, public IEndDragHandler {
public:
    void SetCanvas(Canvas* canvas) { _canvas = canvas; }
    glm::vec2 elementPosition() const { return _elementPosition; }

    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void Awake() override;

private:
    Handle<RectTransform> _rectTransform;
    Handle<Canvas> _canvas;
    glm::vec2 _elementPosition{0.0f};
};

}  // namespace zr
