/*
 * Translates the bot's state into animator parameters: actions and weapons push changes in through
 * the setters, while Update feeds the walking speed every frame. Init must run first to fill the
 * animator and agent handles; calls that find a handle empty leave the animator alone.
 */
#include "game/bots/zr_AIAnimation.h"

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/nav/NavAgent.h"
#include "game/bots/BotController.h"

namespace zr {
namespace {

// Each name must match a state in the animator. Idle, and any value outside the enum, ends at the
// last return.
const char* StateName(zr_AIAnimation::UpperState state) {
    switch (state) {
        case zr_AIAnimation::UpperState::Fire:
            return "Fire";
        case zr_AIAnimation::UpperState::Reload:
            return "Reload";
        case zr_AIAnimation::UpperState::HoldPoint:
            return "HoldPoint";
        case zr_AIAnimation::UpperState::Idle:
            break;
    }
    return "Idle";
}

}  // namespace

void zr_AIAnimation::Init(BotController& botController, zr_AIShooterHealth*) {
    _animator = botController.GetComponent<Animator>();
    _agent = botController.NavigationAgent;
}

void zr_AIAnimation::SetUpperState(UpperState state) {
    // A repeated state is ignored so that its animation is not restarted, except Fire, which has
    // to play again for each shot.
    if (state == _upperState && state != UpperState::Fire) return;
    _upperState = state;
    if (Animator* animator = _animator.Get()) {
        // The enum's number goes to the animator as it is, so renumbering UpperState would change
        // what the animator sees.
        animator->SetInteger("UpperState", static_cast<int>(state));
        animator->Play(StateName(state), 0);
    }
}

void zr_AIAnimation::SetWeaponType(GunType type) {
    if (Animator* animator = _animator.Get()) {
        animator->SetInteger("WeaponType", static_cast<int>(type));
        // Every type but Pistol counts as primary.
        animator->SetBool("Primary", type != GunType::Pistol);
    }
}

void zr_AIAnimation::PlayHit() {
    if (Animator* animator = _animator.Get()) animator->SetTrigger("Hit");
}

void zr_AIAnimation::Update() {
    // Hashed once for all bots, since this runs every frame.
    static const int kSpeed = Animator::StringToHash("Speed");
    Animator* animator = _animator.Get();
    NavAgent* agent = _agent.Get();
    if (animator && agent) animator->SetFloat(kSpeed, glm::length(agent->velocity()));
}

void zr_AIAnimation::OnDisable() {
    // A dead or stopped bot holds its last pose: nothing drives its body any more.
    if (Animator* animator = _animator.Get()) animator->SetEnabled(false);
}

}  // namespace zr
