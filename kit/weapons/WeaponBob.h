// Sways the first-person weapons with the player's steps: a figure-eight offset of the rig that
// grows with the body's speed (faster and wider while running), dips on landing, and all but
// stops while aiming. Sits on the object that carries the weapons; moves its local position
// around where it was placed.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class FirstPersonController;

class WeaponBob : public Component {
public:
    // 1 normally; the gun sets 0.01 while aiming.
    float intensity = 1;
    void SetAiming(bool aiming) { _aiming = aiming; }
    bool isAiming() const { return _aiming; }

    float amount = 0.012f;   // metres of sideways swing at walking speed
    float frequency = 1.6f;  // steps per second at walking speed
    float walkSpeed = 4.5f;  // the speed the two above are given for

    // The offset applied this frame (metres, the rig's local space).
    const glm::vec3& offset() const { return _offset; }

    // Fields: "amount", "frequency", "walkSpeed".
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    Handle<FirstPersonController> _controller;
    glm::vec3 _rest{0.0f};
    glm::vec3 _offset{0.0f};
    float _phase = 0;
    float _landDip = 0;
    float _blend = 0;
    bool _aiming = false;
    bool _wasGrounded = true;
};

}  // namespace zr
