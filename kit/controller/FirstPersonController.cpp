/*
 * Moves the local player on a character controller and reports what happens to it. Each frame
 * Update gathers keyboard and touch input, and Step turns it into a velocity, moves the body and
 * checks for a landing. Step then works out the player's state from the result and eases the view
 * offset and eye height. State changes and fall damage leave as kit events. The velocity and
 * grounded flag kept from the previous step carry momentum through the air and reveal the moment
 * of landing.
 */
#include "kit/controller/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "kit/controls/TouchButton.h"
#include "kit/controls/TouchJoystick.h"
#include "kit/events/KitEvents.h"

namespace zr {
namespace {

constexpr float kEaseRate = 8;  // 1/seconds: eyes and the running view ease in about an eighth of a second

// Closes a share of the gap per call: 0.2 of it for a 25 ms frame. Frames of 125 ms or longer land
// exactly on the target.
float Ease(float from, float to, float dt) { return from + (to - from) * std::clamp(dt * kEaseRate, 0.0f, 1.0f); }

}  // namespace

void FirstPersonController::Deserialize(const FieldReader& in) {
    in.Read("walkSpeed", walkSpeed);
    in.Read("runSpeed", runSpeed);
    in.Read("crouchSpeed", crouchSpeed);
    in.Read("jumpHeight", jumpHeight);
    in.Read("airControl", airControl);
    in.Read("standHeight", standHeight);
    in.Read("crouchHeight", crouchHeight);
    in.Read("standEyeHeight", standEyeHeight);
    in.Read("crouchEyeHeight", crouchEyeHeight);
    in.Read("runFovOffset", runFovOffset);
    in.Read("safeFallSpeed", safeFallSpeed);
    in.Read("fallDamagePerSpeed", fallDamagePerSpeed);
    in.Ref("cameraRoot", _cameraRoot);
}

void FirstPersonController::Awake() {
    _body = GetComponent<CharacterController>();
    if (!_body) Log::Error("[FirstPersonController] " + gameObject().name() + " has no CharacterController");
}

bool FirstPersonController::isGrounded() const { return _body && _body->isGrounded(); }

FirstPersonController::MoveInput FirstPersonController::ReadInput() {
    const glm::vec2 stick = TouchJoystick::Current();
    MoveInput input;
    // Keyboard and stick add up, and the clamp keeps using both from exceeding full deflection: 1
    // + 0.6 counts as 1.
    input.right = std::clamp(Input::GetAxisRaw("Horizontal") + stick.x, -1.0f, 1.0f);
    input.forward = std::clamp(Input::GetAxisRaw("Vertical") + stick.y, -1.0f, 1.0f);
    input.run = Input::GetKey(KeyCode::LeftShift) || TouchButton::IsHeld("Run");
    input.jump = Input::GetKeyDown(KeyCode::Space) || TouchButton::WasPressed("Jump");
    input.crouchToggle = Input::GetKeyDown(KeyCode::C) || TouchButton::WasPressed("Crouch");
    return input;
}

void FirstPersonController::Update() {
    // Disabled controls still step with empty input, so a player in mid-air keeps falling and
    // lands.
    Step(controlsEnabled ? ReadInput() : MoveInput{}, Time::deltaTime());
}

void FirstPersonController::Step(const MoveInput& input, float dt) {
    CharacterController* body = _body.Get();
    if (!body || dt <= 0) return;
    if (input.crouchToggle) Crouch(!_crouching);

    glm::vec2 wish(input.right, input.forward);
    // Both axes at 1 have length 1.41 and would make diagonals faster. Shorter vectors are left
    // alone, so a half-pushed stick walks at half speed.
    if (glm::length(wish) > 1.0f) wish = glm::normalize(wish);
    const bool moving = glm::length(wish) > 0.05f;
    // Running needs forward input; holding the key while backing up or strafing gives walking
    // speed.
    const bool running = input.run && input.forward > 0.1f && !_crouching;
    const float speed = _crouching ? crouchSpeed : running ? runSpeed : walkSpeed;
    glm::vec3 forward = transform().forward();
    forward.y = 0;
    forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : glm::vec3(0, 0, 1);
    // The flat forward turned by 90 degrees: (0, 0, 1) gives (1, 0, 0).
    const glm::vec3 right(forward.z, 0, -forward.x);
    const glm::vec3 target = (right * wish.x + forward * wish.y) * speed;

    const bool grounded = body->isGrounded();
    glm::vec3 horizontal(_velocity.x, 0, _velocity.z);
    // On the ground the wished velocity applies at once. In the air only a share of the difference
    // does: airControl 0.3 and a 20 ms frame give 0.06, so a jump keeps most of its momentum.
    horizontal = grounded ? target : horizontal + (target - horizontal) * std::clamp(airControl * dt * 10.0f, 0.0f, 1.0f);
    float vertical = grounded ? 0.0f : _velocity.y;
    // The take-off speed that just reaches jumpHeight, from v² = 2gh: 1 m under 9.81 m/s² needs
    // about 4.43 m/s.
    if (grounded && input.jump && !_crouching) vertical = std::sqrt(2.0f * std::abs(Physics::gravity().y) * jumpHeight);
    // Gravity is added on the ground too, so the move presses down slightly and can meet the floor
    // again.
    vertical += Physics::gravity().y * dt;

    const int flags = body->Move((horizontal + glm::vec3(0, vertical, 0)) * dt);
    // A bumped head ends the rise; otherwise the player would hang at the ceiling until gravity
    // used up the jump speed.
    if ((flags & CharacterController::Above) && vertical > 0) vertical = 0;
    if (body->isGrounded()) {
        // The fall speed must be read before it is zeroed below. It is negative on the way down,
        // hence the sign change, and _wasGrounded still holds the previous step's answer here.
        if (!_wasGrounded) Land(-vertical);
        vertical = 0;
    }
    _wasGrounded = body->isGrounded();
    _velocity = glm::vec3(horizontal.x, vertical, horizontal.z);

    // Passes the resolved `running` instead of the raw key, so a held run key while backing up
    // reports Walking.
    SetState(StateFor({input.right, input.forward, running, false, false}, moving));
    _fovOffset = Ease(_fovOffset, _state == PlayerState::Running ? runFovOffset : 0.0f, dt);
    UpdateEyes(dt);
}

// Being airborne outranks the rest: stepping off a ledge or falling while crouched also reports
// Jumping. The body must exist, which Step has checked.
PlayerState FirstPersonController::StateFor(const MoveInput& input, bool moving) const {
    if (!_body->isGrounded()) return PlayerState::Jumping;
    if (_crouching) return PlayerState::Crouching;
    if (!moving) return PlayerState::Idle;
    return input.run ? PlayerState::Running : PlayerState::Walking;
}

void FirstPersonController::SetState(PlayerState state) {
    // Listeners hear about changes only, not about every frame.
    if (state == _state) return;
    _state = state;
    KitEvents::CallLocalPlayerStateChanged(state);
}

void FirstPersonController::Crouch(bool crouch) {
    CharacterController* body = _body.Get();
    if (crouch == _crouching || !body) return;
    if (!crouch) {
        // Standing up needs the room above the crouched head.
        const glm::vec3 base = transform().position();
        // Slimmer than the body by the skin width, so that walls it merely stands against do not
        // block standing up.
        const float r = body->radius() - body->skinWidth;
        RaycastHit hit;
        // Sweeps the crouched capsule upwards by the missing height, 0.6 m for heights of 1.8 and
        // 1.2. A hit returns before anything changes, so the player stays crouched and has to ask
        // again.
        if (Physics::CapsuleCast(base + glm::vec3(0, body->radius(), 0),
                                 base + glm::vec3(0, crouchHeight - body->radius(), 0), r, {0, 1, 0}, hit,
                                 standHeight - crouchHeight, body->collisionMask, QueryTriggerInteraction::Ignore))
            return;
    }
    _crouching = crouch;
    const float h = crouch ? crouchHeight : standHeight;
    body->SetHeight(h);
    // The centre moves with the height to keep the capsule's bottom at the object's origin: a
    // height of 1.2 puts it at 0.6.
    body->SetCenter({0, h * 0.5f, 0});
}

void FirstPersonController::UpdateEyes(float dt) {
    GameObject* eyes = _cameraRoot.Get();
    if (!eyes) return;
    glm::vec3 p = eyes->transform().localPosition();
    // The capsule changes size at once, but the eyes glide to their new height so the view does
    // not jump.
    p.y = Ease(p.y, _crouching ? crouchEyeHeight : standEyeHeight, dt);
    eyes->transform().SetLocalPosition(p);
}

void FirstPersonController::Land(float fallSpeed) {
    if (fallSpeed <= safeFallSpeed) return;
    // With a safe speed of 10 and 5 damage per unit, landing at 13 costs 15. Landing at 10.1 gives
    // 0.5, which truncates to 0 and raises no event.
    const int damage = static_cast<int>((fallSpeed - safeFallSpeed) * fallDamagePerSpeed);
    if (damage > 0) KitEvents::CallLocalPlayerFallDamage(damage);
}

}  // namespace zr
