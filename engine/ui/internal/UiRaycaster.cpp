#include "engine/ui/internal/UiRaycaster.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawOrder.h"

namespace zr {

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
            if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
            return &g->gameObject();
        }
    }
    return nullptr;
}

}  // namespace zr
