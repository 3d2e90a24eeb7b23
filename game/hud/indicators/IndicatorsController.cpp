/*
 * Creates markers from templates, keeps handles to them and places them all once per frame in the
 * render phase. MakeIndicator instantiates, initialises and lists a marker; Remove takes it off
 * the list and destroys its object. Placement runs only while the camera in use is also the main
 * one. The latest controller to wake is the one Instance returns.
 */
#include "game/hud/indicators/IndicatorsController.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/hud/indicators/Indicator.h"
#include "game/match/zr_GameManager.h"
#include "kit/controller/PlayerSettings.h"

namespace zr {
namespace {

Handle<IndicatorsController>& InstanceSlot() {
    static Handle<IndicatorsController> slot;
    return slot;
}

}  // namespace

IndicatorsController* IndicatorsController::Instance() { return InstanceSlot().Get(); }

void IndicatorsController::Awake() {
    InstanceSlot() = this;
    // After every update of the frame, animation included, and before it is drawn.
    _frameDone = Engine::Current().OnPhase(EnginePhase::Render).Scoped([this] { ProjectAll(); });
}

void IndicatorsController::OnDestroy() {
    _frameDone.Reset();
    // Destroys the objects directly, since Remove would erase from the list while this loop walks
    // it.
    for (const Handle<Indicator>& marker : _indicators)
        if (Indicator* indicator = marker.Get()) Object::Destroy(&indicator->gameObject());
    _indicators.clear();
    // A newer controller may have taken the slot already, and must keep it.
    if (InstanceSlot() == this) InstanceSlot().Reset();
}

Indicator* IndicatorsController::MakeIndicator(std::string_view name) {
    const std::string path = std::string(TemplatesPath) + std::string(name);
    GameObject* made = Resources::Instantiate(path, &transform());
    Indicator* marker = made ? made->GetComponent<Indicator>() : nullptr;
    // A template that loads but has no Indicator is destroyed again, so a failure leaves no stray
    // object under the controller.
    if (!marker) {
        Log::Error("[IndicatorsController::GetIndicator] No marker template " + path);
        if (made) Object::Destroy(made);
        return nullptr;
    }
    marker->Init(*this);
    _indicators.emplace_back(marker);
    return marker;
}

// For a marker that was made and listed but turned out to be of the wrong type; it goes through
// Remove so that the list forgets it too.
void IndicatorsController::Discard(Indicator& made, std::string_view name) {
    Log::Error("[IndicatorsController::GetIndicator] " + std::string(TemplatesPath) + std::string(name) +
               " is not that marker");
    Remove(made);
}

void IndicatorsController::Remove(Indicator& indicator) {
    std::erase_if(_indicators, [&](const Handle<Indicator>& marker) { return marker == &indicator; });
    Object::Destroy(&indicator.gameObject());
}

void IndicatorsController::SetRenderingCamera(Camera* camera) { _renderingCamera = camera; }

Camera* IndicatorsController::RenderingCamera() const {
    // A camera set explicitly wins; otherwise it is looked up from the local player on each call,
    // so a change of player is followed. Any missing link gives null.
    if (_renderingCamera) return _renderingCamera.Get();
    const zr_GameManager* match = zr_GameManager::Instance();
    const GameObject* player = match ? match->LocalPlayer() : nullptr;
    const PlayerSettings* settings = player ? player->GetComponent<PlayerSettings>() : nullptr;
    return settings ? settings->PlayerCamera.Get() : nullptr;
}

void IndicatorsController::ProjectAll() {
    Camera* camera = RenderingCamera();
    // On such frames the markers aren't updated at all and keep their last place and visibility.
    if (!camera || camera != Camera::main() || !camera->isActiveAndEnabled()) return;
    CurrentCamera = camera;
    // UpdatePosition must not add or remove markers, because that would change the vector during
    // this loop.
    for (const Handle<Indicator>& marker : _indicators)
        if (Indicator* indicator = marker.Get()) indicator->UpdatePosition(*camera);
}

}  // namespace zr
