/*
 * Needs both flags, so a visibility flag without a target does not hold.
 */
#include "game/bots/behaviour/conditions/TargetIsVisible.h"

#include "game/bots/behaviour/BotTargetController.h"

namespace zr {

float TargetIsVisible::Probability() {
    return Draw(_targetController->TargetExists && _targetController->TargetIsVisible);
}

}  // namespace zr
