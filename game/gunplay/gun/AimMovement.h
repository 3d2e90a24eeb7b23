// Moves a weapon model between its hip pose and its aim pose as its gun aims: towards the gun's
// AimPosition (no turn) while aiming, back to the pose it had when made otherwise, at the gun's
// AimSmooth (easing when useSmooth, at a steady speed when not). A reload breaks the move off.
// It counts as arrived within 0.0001 of the pose.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class GameObject;
class zr_Gun;

class AimMovement {
public:
    enum class State : std::uint8_t { Default = 0, DefaultToAimed = 1, Aimed = 2, AimedToDefault = 3 };
    static constexpr float kArrived = 0.0001f;  // metres

    AimMovement(GameObject& model, zr_Gun& weapon);

    // One frame of the move.
    void Step();
    void OnWeaponChange(zr_Gun& weapon) { _weapon = &weapon; }
    // Back at the hip at once (the gun was put away).
    void Reset();
    State CurrentState() const { return _state; }

    Event<State> StateChanged;

private:
    void SetState(State state);
    // True when the model is (now) there.
    bool MoveTowards(const glm::vec3& position, const glm::quat& rotation);

    Handle<GameObject> _transform;
    Handle<zr_Gun> _weapon;
    glm::vec3 _defaultPosition{0.0f};
    glm::quat _defaultRotation{1.0f, 0.0f, 0.0f, 0.0f};
    State _state = State::Default;
};

}  // namespace zr
