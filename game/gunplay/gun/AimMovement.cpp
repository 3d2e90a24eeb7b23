/*
 * A state machine that Step advances once a frame: it reads the gun's flags, lets MoveTowards
 * shift the model and reports each change through StateChanged. The constructor records the
 * model's current pose as the hip pose, so the model must be in it by then.
 */
#include "game/gunplay/gun/AimMovement.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/gunplay/gun/zr_Gun.h"

namespace zr {

AimMovement::AimMovement(GameObject& model, zr_Gun& weapon)
    : _transform(&model),
      _weapon(&weapon),
      _defaultPosition(model.transform().localPosition()),
      _defaultRotation(model.transform().localRotation()) {}

// Stores the state before raising the event, so a listener that calls CurrentState() sees the new
// one.
void AimMovement::SetState(State state) {
    if (_state == state) return;
    _state = state;
    StateChanged.Raise(state);
}

void AimMovement::Reset() {
    if (GameObject* model = _transform.Get()) {
        model->transform().SetLocalPosition(_defaultPosition);
        model->transform().SetLocalRotation(_defaultRotation);
    }
    SetState(State::Default);
}

// Tests for arrival before moving, so the frame that reaches the position still returns false and
// the next one returns true.
bool AimMovement::MoveTowards(const glm::vec3& position, const glm::quat& rotation) {
    GameObject* model = _transform.Get();
    const zr_Gun* gun = _weapon.Get();
    if (!model || !gun) return true;
    Transform& t = model->transform();
    const glm::vec3 from = t.localPosition();
    if (glm::distance(from, position) <= kArrived) return true;
    const float k = Time::deltaTime() * gun->AimSmooth;
    glm::vec3 to;
    if (gun->useSmooth) {
        // Covers a share k of what is left, so the steps shrink: AimSmooth 8 and a 0.02 s frame
        // give 0.16. The clamp keeps a long frame from overshooting.
        to = from + (position - from) * std::clamp(k, 0.0f, 1.0f);
    } else {
        const glm::vec3 gap = position - from;
        const float length = glm::length(gap);
        // Here k is a distance. The division is sound because the gap is known to exceed kArrived.
        to = length <= k ? position : from + gap / length * k;
    }
    t.SetLocalPosition(to);
    t.SetLocalRotation(glm::slerp(t.localRotation(), rotation, std::clamp(k, 0.0f, 1.0f)));
    return false;
}

void AimMovement::Step() {
    const zr_Gun* gun = _weapon.Get();
    if (!gun) return;
    const bool aiming = gun->isAiming();
    switch (_state) {
        case State::Default:
            if (aiming) SetState(State::DefaultToAimed);
            break;
        case State::DefaultToAimed:
            if (!aiming || gun->isReloading)
                SetState(State::AimedToDefault);
            else if (MoveTowards(gun->AimPosition, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
                SetState(State::Aimed);
            break;
        case State::Aimed:
            if (!aiming) SetState(State::AimedToDefault);
            break;
        case State::AimedToDefault:
            if (aiming)
                SetState(State::DefaultToAimed);
            else if (MoveTowards(_defaultPosition, _defaultRotation))
                SetState(State::Default);
            break;
    }
}

}  // namespace zr
