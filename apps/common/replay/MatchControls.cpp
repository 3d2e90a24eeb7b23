/*
 * Feed pushes the state into the cursor lock, the looks, the canvases and the cameras, then
 * reports it to the listener, so what is recorded is what was just applied. Changes made to the
 * state take effect at the next Feed, except the screen size, which the render phase also reads.
 */
#include "apps/common/replay/MatchControls.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "kit/controller/FirstPersonLook.h"
#include "kit/room/RoomMenu.h"

namespace zr {
namespace {

void SizeCameras(glm::ivec2 screen) {
    for (Camera* camera : Camera::allCameras())
        if (camera->pixelWidth() != screen.x || camera->pixelHeight() != screen.y)
            camera->SetPixelSize(screen.x, screen.y);
}

}  // namespace

MatchControls::MatchControls(Engine& engine)
    : _render(engine.OnPhase(EnginePhase::Render).Scoped([this] { SizeCameras(state.screen); })) {}

void MatchControls::Feed(InputSink&) {
    Apply();
    if (applied) applied(state);
}

void MatchControls::Apply() {
    RoomMenu::SetCursorLocked(state.playing);
    // Looks wake turning, so only a look held still (and the change back) walks the scene.
    if (!state.look || !_lookApplied)
        for (FirstPersonLook* look : Engine::Current().FindObjectsOfType<FirstPersonLook>())
            look->lookEnabled = state.look;
    // While look is false every frame walks the scene, which also reaches looks created meanwhile.
    // The first frame with look true walks once more to switch them on, and the next one skips the
    // walk.
    _lookApplied = state.look;
    Canvas::SetScreenSize(glm::vec2(state.screen));
    SizeCameras(state.screen);
}

}  // namespace zr
