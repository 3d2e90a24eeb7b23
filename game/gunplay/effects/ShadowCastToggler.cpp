/*
 * Enabling gathers the renderers and hooks the camera's pre-render and post-render events, which
 * switch them to shadows only and back around that camera's draw; disabling drops both hooks.
 */
#include "game/gunplay/effects/ShadowCastToggler.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace zr {

void ShadowCastToggler::OnEnable() {
    _renderers.clear();
    for (MeshRenderer* renderer : Engine::Current().FindObjectsOfType<MeshRenderer>())
        if (!renderer->transform().IsChildOf(transform())) _renderers.emplace_back(renderer);
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    // The callbacks capture this, so they must not outlive the component; OnDisable resets the
    // subscriptions that hold them.
    _pre = camera->onPreRender.Scoped([this](Camera&) { SetShadowsOnly(true); });
    _post = camera->onPostRender.Scoped([this](Camera&) { SetShadowsOnly(false); });
}

void ShadowCastToggler::OnDisable() {
    _pre.Reset();
    _post.Reset();
}

void ShadowCastToggler::SetShadowsOnly(bool only) {
    // A renderer destroyed since the gathering gives null and is skipped.
    for (auto& handle : _renderers)
        if (MeshRenderer* renderer = handle.Get())
            renderer->SetShadowCastingMode(only ? ShadowCastingMode::ShadowsOnly : ShadowCastingMode::On);
}

}  // namespace zr
