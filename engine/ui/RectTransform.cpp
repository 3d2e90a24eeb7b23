/*
 * Computes an element's rectangle from its anchors, pivot, position and size whenever asked, by
 * recursion through its parents up to a root canvas or the screen. canvasRect is the core: it
 * works in canvas units with scales applied, and rect and screenRect convert its result. Nothing
 * here caches a result, so a change to a parent shows in its children at the next query.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace zr {

namespace {

// Parent's units from canvas units; a parent scaled to nothing has no units to speak of.
glm::vec2 Unscaled(glm::vec2 size, glm::vec2 scale) {
    return {scale.x != 0 ? size.x / scale.x : 0.0f, scale.y != 0 ? size.y / scale.y : 0.0f};
}

}  // namespace

const Canvas* RectTransform::canvas() const {
    const Canvas* root = nullptr;
    // The walk does not stop at the first canvas, so the topmost one wins.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

float RectTransform::scaleFactor() const {
    const Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

UiRect RectTransform::parentCanvasRect() const {
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        if (const auto* parent = object.GetComponent<RectTransform>()) return parent->canvasRect();
        if (const auto* c = object.GetComponent<Canvas>(); c && c->isRootCanvas()) return {{0.0f, 0.0f}, c->size()};
    }
    return {{0.0f, 0.0f}, Canvas::screenSize()};
}

glm::vec2 RectTransform::parentScale() const {
    glm::vec2 scale(1.0f);
    for (const Transform* t = transform().parent(); t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        // The root canvas's own scale is left out, since canvas units are measured inside it.
        if (const auto* c = object.GetComponent<Canvas>(); c && c->isRootCanvas()) break;
        if (object.GetComponent<RectTransform>()) scale *= glm::vec2(t->localScale());
    }
    return scale;
}

glm::vec2 RectTransform::lossyScale() const { return parentScale() * glm::vec2(transform().localScale()); }

UiRect RectTransform::canvasRect() const {
    // A root canvas's own rectangle is the whole canvas, whatever its anchors say.
    if (const auto* own = GetComponent<Canvas>(); own && own->isRootCanvas()) return {{0.0f, 0.0f}, own->size()};
    const UiRect parent = parentCanvasRect();
    const glm::vec2 outer = parentScale();
    const glm::vec2 anchorLow = parent.min() + parent.size * _anchorMin;
    const glm::vec2 anchorHigh = parent.min() + parent.size * _anchorMax;
    // sizeDelta is in the parent's units, hence the outer scale. Unscaled in a parent 800 wide,
    // anchors 0 and 1 with delta -20 give 780; pivot 0.5 then puts the left edge at 400 - 390 =
    // 10.
    const glm::vec2 size = (anchorHigh - anchorLow + _sizeDelta * outer) * glm::vec2(transform().localScale());
    const glm::vec2 pivotAt = anchorLow + (anchorHigh - anchorLow) * _pivot + _anchoredPosition * outer;
    return {pivotAt - size * _pivot, size};
}

UiRect RectTransform::rect() const {
    const glm::vec2 size = Unscaled(canvasRect().size, lossyScale());
    // Unscaled, with the pivot as origin: size (100, 50) and pivot (0.5, 0.5) start at (-50, -25).
    return {-size * _pivot, size};
}

UiRect RectTransform::screenRect() const { return canvasRect().Scaled(scaleFactor()); }

glm::vec2 RectTransform::screenPosition() const {
    const UiRect r = screenRect();
    return r.position + r.size * _pivot;
}

void RectTransform::SetScreenPosition(glm::vec2 pixels) {
    // Moves by the difference: 100 pixels at scale factor 2 are 50 canvas units, then divided by
    // the parent's scale.
    _anchoredPosition += Unscaled((pixels - screenPosition()) / scaleFactor(), parentScale());
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const float parentSize = Unscaled(parentCanvasRect().size, parentScale())[i];
    // Solves canvasRect's size for the delta, before the element's own scale: 300 wanted between
    // anchors 0 and 1 of an 800 parent stores -500.
    _sizeDelta[i] = size - parentSize * (_anchorMax[i] - _anchorMin[i]);
}

void RectTransform::Deserialize(const FieldReader& in) {
    in.Read("anchorMin", _anchorMin);
    in.Read("anchorMax", _anchorMax);
    in.Read("pivot", _pivot);
    in.Read("anchoredPosition", _anchoredPosition);
    in.Read("sizeDelta", _sizeDelta);
}

}  // namespace zr
