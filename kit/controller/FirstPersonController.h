// The local player's body: walks, runs, jumps, crouches and falls on a character capsule
// against the map's colliders, from the movement keys or the on-screen stick and buttons. It
// reports its state (Idle, Walking, Running, Crouching, Jumping) on the kit's event hub, widens
// the view while running, lowers the eyes while crouching, and reports the damage of a hard
// landing. Speeds are metres per second, heights metres.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/events/PlayerState.h"

namespace zr {

class CharacterController;
class FieldReader;

class FirstPersonController : public Component {
public:
    // Input for one frame: the move direction (x right, y forward, each -1..1) and the buttons.
    struct MoveInput {
        float right = 0, forward = 0;
        bool run = false;
        bool jump = false;          // pressed this frame
        bool crouchToggle = false;  // pressed this frame
    };

    PlayerState State() const { return _state; }
    bool isGrounded() const;
    bool isCrouching() const { return _crouching; }
    bool isRunning() const { return _state == PlayerState::Running; }
    // Degrees added to the player camera's field of view, easing in while running.
    float RunFovOffset() const { return _fovOffset; }
    glm::vec3 Velocity() const { return _velocity; }
    // When off, the body stands still (the round is over, the player died).
    bool controlsEnabled = true;

    // The input this frame: keys and mouse, plus the on-screen stick and buttons when there.
    static MoveInput ReadInput();
    // One frame of movement with `input` over `dt` seconds (Update calls it with ReadInput()).
    void Step(const MoveInput& input, float dt);

    float walkSpeed = 4.5f;
    float runSpeed = 7.0f;
    float crouchSpeed = 2.2f;
    float jumpHeight = 1.1f;
    float airControl = 0.3f;  // share of the ground's steering while in the air
    float standHeight = 1.8f;
    float crouchHeight = 1.2f;
    float standEyeHeight = 1.6f;
    float crouchEyeHeight = 1.0f;
    float runFovOffset = 8;  // degrees
    // Landing faster than this (m/s) hurts, by fallDamagePerSpeed points per m/s beyond it.
    float safeFallSpeed = 10;
    float fallDamagePerSpeed = 8;

    // The object that carries the eyes (rigs built in code).
    void SetCameraRoot(GameObject* eyes) { _cameraRoot = eyes; }

    // Fields: the tuning members above, "cameraRoot" (path of the object that carries the eyes).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Update() override;

private:
    void Crouch(bool crouch);
    void UpdateEyes(float dt);
    void Land(float fallSpeed);
    void SetState(PlayerState state);
    PlayerState StateFor(const MoveInput& input, bool moving) const;

    Handle<CharacterController> _body;
    Handle<GameObject> _cameraRoot;
    PlayerState _state = PlayerState::Idle;
    glm::vec3 _velocity{0.0f};
    bool _crouching = false;
    bool _wasGrounded = true;
    float _fovOffset = 0;
};

}  // namespace zr
