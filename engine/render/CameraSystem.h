// The cameras of one engine, in the order they were enabled, and the render phase: every frame
// each enabled camera, in depth order, raises onPreRender, is drawn (by whoever listens to
// onDraw, the desktop client) and raises onPostRender.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace zr {

class Camera;

class CameraSystem : public EngineService {
public:
    explicit CameraSystem(Engine& engine);

    // Enabled cameras in enable order.
    const std::vector<Camera*>& cameras() const { return _cameras; }
    // Enabled cameras in drawing order, but those drawn in the interface.
    std::vector<Camera*> DrawOrder() const;

    Event<Camera&> onDraw;

private:
    friend class Camera;
    void Add(Camera& camera) { _cameras.push_back(&camera); }
    void Remove(Camera& camera);
    void Render();

    std::vector<Camera*> _cameras;
    Subscription _renderPhase;
};

}  // namespace zr
