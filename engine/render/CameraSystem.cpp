/*
 * Turns the engine's Render phase into one pass over the cameras. The phase subscription calls
 * Render, which takes its order from DrawOrder and raises the camera's own events around onDraw.
 */
#include "engine/render/CameraSystem.h"

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace zr {

CameraSystem::CameraSystem(Engine& engine) {
    _renderPhase = engine.OnPhase(EnginePhase::Render).Scoped([this] { Render(); });
}

std::vector<Camera*> CameraSystem::DrawOrder() const {
    std::vector<Camera*> order = _cameras;
    std::erase_if(order, [](const Camera* camera) { return camera->interfaceView(); });
    // Stable, so cameras of equal depth keep their enable order: depths 1, 0, 1 draw as second,
    // first, third.
    std::stable_sort(order.begin(), order.end(),
                     [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    return order;
}

void CameraSystem::Remove(Camera& camera) {
    std::erase(_cameras, &camera);
}

void CameraSystem::Render() {
    // Listeners may switch cameras on and off; walk a snapshot and skip the ones that went.
    std::vector<Handle<Camera>> order;
    for (Camera* camera : DrawOrder()) order.emplace_back(camera);
    for (auto& handle : order) {
        Camera* camera = handle.Get();
        if (!camera || !camera->isActiveAndEnabled()) continue;
        camera->onPreRender.Raise(*camera);
        // An onPreRender listener may have disabled this camera, which then gets neither onDraw
        // nor onPostRender.
        if (!camera->isActiveAndEnabled()) continue;
        onDraw.Raise(*camera);
        camera->onPostRender.Raise(*camera);
    }
}

}  // namespace zr
