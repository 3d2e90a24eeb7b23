/*
 * Finds what lies under a point by walking the drawing order backwards. UiDrawOrder supplies the
 * canvases and each canvas's graphics; both lists are read from the end, so the first graphic that
 * passes every test is the front-most one. Nothing is cached: each Raycast builds the lists anew.
 */
#include "engine/ui/internal/UiRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiDrawOrder.h"

namespace zr {
namespace {

// Whether `point` lies inside the view of every scroll view around `object`: what a list has
// scrolled out of sight is not drawn, so it takes no press either.
bool InsideScrollViews(const GameObject& object, glm::vec2 point) {
    // Starts at the parent, so a scroll view's own graphic is not limited by its own viewport.
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        const ScrollRect* scroll = t->gameObject().GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled()) continue;
        // Without a viewport set, the scroll view's own rectangle is the limit; with neither, it
        // limits nothing.
        const RectTransform* view =
            scroll->viewport.Get() ? scroll->viewport.Get() : t->gameObject().GetComponent<RectTransform>();
        if (view && !view->ContainsScreenPoint(point)) return false;
    }
    return true;
}

}  // namespace

std::vector<const Canvas*> UiRaycaster::CanvasesFrontToBack(const Engine& engine) {
    std::vector<const Canvas*> canvases = UiDrawOrder::Canvases(engine);
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

std::vector<Graphic*> UiRaycaster::DrawOrder(const Canvas& canvas) { return UiDrawOrder::Graphics(canvas); }

GameObject* UiRaycaster::Raycast(const Engine& engine, glm::vec2 point) {
    for (const Canvas* canvas : CanvasesFrontToBack(engine)) {
        const auto graphics = DrawOrder(*canvas);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget()) continue;
            const RectTransform* rt = g->rectTransform();
            if (!rt || !rt->ContainsScreenPoint(point)) continue;
            // A graphic that fails here does not end the search: the ones behind it still get
            // their turn.
            if (!CanvasGroup::AllowsRaycasts(g->gameObject()) || !InsideScrollViews(g->gameObject(), point)) continue;
            return &g->gameObject();
        }
    }
    return nullptr;
}

}  // namespace zr
