/*
 * Asks the grenade controller for one throw at Start and keeps the aim controller on until Stop.
 */
#include "game/bots/behaviour/actions/ThrowGrenade.h"

#include "game/bots/BotAimController.h"
#include "game/bots/BotController.h"
#include "game/bots/BotGrenadeController.h"
#include "game/bots/behaviour/BotTargetController.h"

namespace zr {

void ThrowGrenade::Start() {
    BotAction::Start();
    if (BotGrenadeController* grenades = _botController->GrenadeController.Get()) grenades->ThrowGrenade();
    // The aim point is the one the target has now; without a target, null is passed.
    if (BotAimController* aim = _botController->AimController.Get())
        aim->Enable(true, _targetController->Target ? _targetController->Target->AimTarget.Get() : nullptr);
}

// Only the aiming is undone: the throw was a single request, so there is nothing to switch off.
void ThrowGrenade::Stop() {
    BotAction::Stop();
    if (BotAimController* aim = _botController->AimController.Get()) aim->Enable(false, nullptr);
}

}  // namespace zr
