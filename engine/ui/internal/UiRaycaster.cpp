#include "engine/ui/internal/UiRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace zr {
namespace {

void Collect(const Transform& t, std::vector<Graphic*>& out) {
    const GameObject& object = t.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    for (const Canvas* c : object.GetComponents<Canvas>())
        if (!c->enabled()) return;  // a switched-off canvas hides its whole tree
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (const Transform* child : t.children()) Collect(*child, out);
}

}  // namespace

std::vector<const Canvas*> UiRaycaster::CanvasesFrontToBack(const Engine& engine) {
    std::vector<const Canvas*> canvases;
    for (const Canvas* c : engine.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases.push_back(c);
    // Drawn in rising order, later ones over earlier ones of the same order.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::reverse(canvases.begin(), canvases.end());
    return canvases;
}

std::vector<Graphic*> UiRaycaster::DrawOrder(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    Collect(canvas.transform(), graphics);
    return graphics;
}

GameObject* UiRaycaster::Raycast(const Engine& engine, glm::vec2 point) {
    for (const Canvas* canvas : CanvasesFrontToBack(engine)) {
        const auto graphics = DrawOrder(*canvas);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            Graphic* g = *it;
            if (!g->raycastTarget()) continue;
            const RectTransform* rt = g->rectTransform();
            if (!rt || !rt->ContainsScreenPoint(point)) continue;
            if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
            return &g->gameObject();
        }
    }
    return nullptr;
}

}  // namespace zr
