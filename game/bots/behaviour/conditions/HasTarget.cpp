/*
 * Passes the target controller's TargetExists flag straight to Draw.
 */
#include "game/bots/behaviour/conditions/HasTarget.h"

#include "game/bots/behaviour/BotTargetController.h"

namespace zr {

float HasTarget::Probability() {
    return Draw(_targetController->TargetExists);
}

}  // namespace zr
