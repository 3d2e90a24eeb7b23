/*
 * Passes Draw whether the grenade controller reports a grenade; a bot without that controller
 * counts as having none.
 */
#include "game/bots/behaviour/conditions/HasGrenade.h"

#include "game/bots/BotController.h"
#include "game/bots/BotGrenadeController.h"

namespace zr {

float HasGrenade::Probability() {
    const BotGrenadeController* grenades = _botController->GrenadeController.Get();
    return Draw(grenades && grenades->HasGrenade());
}

}  // namespace zr
