/*
 * Lists root canvases in drawing order and walks each one's object tree recursively. Graphics is
 * built on the same walk that Walk offers to callers, so the list it returns follows the order in
 * which a drawer enters objects.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace zr {
namespace {

void WalkTree(const Transform& t, const std::function<void(GameObject&)>& enter,
              const std::function<void(GameObject&)>& leave) {
    GameObject& object = t.gameObject();
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    // Nested canvases are tested here too, since Canvases filters only the roots; one disabled
    // canvas on an object is enough to skip its subtree.
    for (const Canvas* c : object.GetComponents<Canvas>())
        if (!c->enabled()) return;  // a switched-off canvas hides its whole tree
    enter(object);
    // A drawer may not change the tree, but copy the list so a mistake cannot crash the walk.
    const auto children = t.children();
    for (const Transform* child : children) WalkTree(*child, enter, leave);
    // The leave callback is optional and may be empty, and calling an empty std::function throws;
    // enter is called unchecked, so it must be set.
    if (leave) leave(object);
}

}  // namespace

std::vector<const Canvas*> UiDrawOrder::Canvases(const Engine& engine) {
    std::vector<const Canvas*> canvases;
    for (const Canvas* c : engine.FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) canvases.push_back(c);
    // The stable sort keeps canvases of equal sortingOrder in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

void UiDrawOrder::Walk(const Canvas& canvas, const std::function<void(GameObject&)>& enter,
                       const std::function<void(GameObject&)>& leave) {
    WalkTree(canvas.transform(), enter, leave);
}

std::vector<Graphic*> UiDrawOrder::Graphics(const Canvas& canvas) {
    std::vector<Graphic*> graphics;
    Walk(canvas, [&](GameObject& object) {
        for (Graphic* g : object.GetComponents<Graphic>())
            if (g->isActiveAndEnabled()) graphics.push_back(g);
    });
    return graphics;
}

}  // namespace zr
