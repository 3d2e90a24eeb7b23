/*
 * Switches the bot's weapon and aim controllers on in Start and off in Stop; the firing itself
 * happens in those controllers. Either one may be absent, and the other is still switched.
 */
#include "game/bots/behaviour/actions/Shoot.h"

#include "game/bots/BotAimController.h"
#include "game/bots/BotController.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/bots/zr_AIAnimation.h"

namespace zr {

void Shoot::Start() {
    BotAction::Start();
    if (BotWeaponController* weapon = _botController->WeaponController.Get()) weapon->EnableShooting(true);
    // The aim point is read once, here. With no target the aim is still enabled, but with a null
    // aim point.
    if (BotAimController* aim = _botController->AimController.Get())
        aim->Enable(true, _targetController->Target ? _targetController->Target->AimTarget.Get() : nullptr);
}

void Shoot::Stop() {
    BotAction::Stop();
    // Start sets no pose, yet Stop returns the upper body to Idle so that a Fire state does not
    // outlast the action.
    if (zr_AIAnimation* animation = _botController->AnimationController.Get())
        animation->SetUpperState(zr_AIAnimation::UpperState::Idle);
    if (BotWeaponController* weapon = _botController->WeaponController.Get()) weapon->EnableShooting(false);
    if (BotAimController* aim = _botController->AimController.Get()) aim->Enable(false, nullptr);
}

}  // namespace zr
