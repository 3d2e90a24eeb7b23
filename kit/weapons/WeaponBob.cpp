/*
 * Offsets the rig each LateUpdate from the rest position taken in Start. Ground speed becomes a
 * pace, which drives both the phase and the smoothed strength of the swing; a landing adds a short
 * dip. The offset is added to _rest rather than to the current position, so it cannot accumulate.
 */
#include "kit/weapons/WeaponBob.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kit/controller/FirstPersonController.h"

namespace zr {

void WeaponBob::Deserialize(const FieldReader& in) {
    in.Read("amount", amount);
    in.Read("frequency", frequency);
    in.Read("walkSpeed", walkSpeed);
}

void WeaponBob::Start() {
    _rest = transform().localPosition();
    _controller = gameObject().GetComponentInParent<FirstPersonController>();
}

void WeaponBob::LateUpdate() {
    const float dt = Time::deltaTime();
    const FirstPersonController* body = _controller.Get();
    glm::vec3 velocity = body ? body->Velocity() : glm::vec3(0.0f);
    velocity.y = 0;
    const bool grounded = !body || body->isGrounded();
    // With walkSpeed 4.5, a speed of 4.5 gives 1, 9 or more gives 2, and being airborne gives 0.
    const float pace = grounded ? std::min(glm::length(velocity) / std::max(walkSpeed, 0.1f), 2.0f) : 0.0f;
    // The swing fades in and out with walking instead of snapping to rest.
    _blend += (pace - _blend) * std::clamp(dt * 6.0f, 0.0f, 1.0f);
    // At pace 1 the phase gains frequency * pi a second, and |cos| repeats every pi, so the rig
    // dips once per step.
    _phase = std::fmod(_phase + dt * frequency * std::max(pace, 0.5f) * glm::pi<float>(), 2 * glm::pi<float>());
    // The dip of 0.04 shrinks by 0.2 a second, so it is gone after 0.2 s.
    if (body && grounded && !_wasGrounded) _landDip = 0.04f;
    _wasGrounded = grounded;
    _landDip = std::max(_landDip - dt * 0.2f, 0.0f);

    const float strength = amount * _blend * intensity;
    _offset = glm::vec3(std::sin(_phase) * strength, -std::abs(std::cos(_phase)) * strength * 0.6f - _landDip * intensity, 0);
    transform().SetLocalPosition(_rest + _offset);
}

}  // namespace zr
