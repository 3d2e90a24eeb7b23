// Where a user-interface element sits inside its parent's rectangle: anchors (fractions of the
// parent, 0 to 1), a pivot (fraction of itself), the pivot's offset from the anchors and the
// size beyond the anchors' span. The parent's rectangle is the nearest ancestor's
// RectTransform, else the canvas. Rectangles come in canvas units (the root canvas, origin
// bottom-left) or screen pixels. The object's Transform position and rotation do not move the
// element (the client draws an image turned by its rotation about the screen's axis); its local
// scale (x and y) scales it about its pivot, and its children with it.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace zr {

class Canvas;
class FieldReader;

class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin() const { return _anchorMin; }
    glm::vec2 anchorMax() const { return _anchorMax; }
    glm::vec2 pivot() const { return _pivot; }
    glm::vec2 anchoredPosition() const { return _anchoredPosition; }
    glm::vec2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 v) { _anchorMin = v; }
    void SetAnchorMax(glm::vec2 v) { _anchorMax = v; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(glm::vec2 v) { _pivot = v; }
    void SetAnchoredPosition(glm::vec2 v) { _anchoredPosition = v; }
    void SetSizeDelta(glm::vec2 v) { _sizeDelta = v; }
    // Makes the element `size` canvas units long on `axis`, keeping its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The element around its pivot in its own units, before any scale (x, y are minus size × pivot).
    UiRect rect() const;
    // The element in canvas units of the root canvas, origin at its lower-left corner.
    UiRect canvasRect() const;
    // The element in screen pixels.
    UiRect screenRect() const;
    // The pivot in screen pixels; setting it moves the element there.
    glm::vec2 screenPosition() const;
    void SetScreenPosition(glm::vec2 pixels);
    bool ContainsScreenPoint(glm::vec2 pixels) const { return screenRect().Contains(pixels); }

    // The rectangle this element is laid out in, in canvas units.
    UiRect parentCanvasRect() const;
    // The root canvas above (or on) this element, or null.
    const Canvas* canvas() const;
    // Pixels per canvas unit (1 without a canvas).
    float scaleFactor() const;
    // The local scales (x, y) of the elements above this one, and that times its own.
    glm::vec2 parentScale() const;
    glm::vec2 lossyScale() const;

    void Deserialize(const FieldReader& in);

private:
    glm::vec2 _anchorMin{0.5f}, _anchorMax{0.5f}, _pivot{0.5f};
    glm::vec2 _anchoredPosition{0.0f}, _sizeDelta{100.0f};
};

}  // namespace zr
