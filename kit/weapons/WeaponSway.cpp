/*
 * Eases the rig towards an offset opposed to the current turn, around the rest position taken in
 * Start; with no turn or no look component the target is zero.
 */
#include "kit/weapons/WeaponSway.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "kit/controller/FirstPersonLook.h"

namespace zr {

void WeaponSway::Deserialize(const FieldReader& in) {
    in.Read("smoothing", smoothing);
    in.Read("amount", amount);
    in.Read("maxAmount", maxAmount);
    // Taken after the read, so ResetSettings restores the loaded amount.
    _defaultAmount = amount;
}

void WeaponSway::Start() {
    _rest = transform().localPosition();
    _look = gameObject().GetComponentInParent<FirstPersonLook>();
}

void WeaponSway::LateUpdate() {
    const FirstPersonLook* look = _look.Get();
    const glm::vec3 turn = look ? look->InputValue() : glm::vec3(0.0f);
    // At 0.02 per degree a turn.y of 2 gives x = -0.04; 5 would give -0.1 and is held at -0.06.
    const glm::vec3 target(std::clamp(-turn.y * amount, -maxAmount, maxAmount),
                           std::clamp(turn.x * amount, -maxAmount, maxAmount), 0);
    // Capping the step at 1 stops a long frame from overshooting the target.
    _offset += (target - _offset) * std::clamp(Time::deltaTime() * smoothing, 0.0f, 1.0f);
    transform().SetLocalPosition(_rest + _offset);
}

}  // namespace zr
