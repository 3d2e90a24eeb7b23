/*
 * Step lowers the alpha while the base class counts down the same kSeconds, so fade and
 * destruction end together.
 */
#include "game/gunplay/effects/FadeAway.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace zr {

void FadeAway::Start() {
    _renderer = GetComponent<MeshRenderer>();
}

void FadeAway::Step() {
    MeshRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    glm::vec4 color = renderer->color();
    // A 0.02 s frame takes off 0.002.
    color.a -= Time::deltaTime() / kSeconds;
    renderer->SetColor(color);
}

}  // namespace zr
