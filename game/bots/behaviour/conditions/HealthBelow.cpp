/*
 * Tests current health against a share of the maximum; without a health component the test is
 * false.
 */
#include "game/bots/behaviour/conditions/HealthBelow.h"

#include "engine/assets/FieldReader.h"
#include "game/bots/BotController.h"
#include "game/bots/zr_AIShooterHealth.h"

namespace zr {

float HealthBelow::Probability() {
    const zr_AIShooterHealth* health = _botController->HealthController.Get();
    // At 100 full health and a share of 0.5, 49 passes and 50 does not.
    return Draw(health && health->CurrentHealth() < _share * health->MaxHealth());
}

void HealthBelow::Deserialize(const FieldReader& in) {
    Condition::Deserialize(in);
    in.Read("_share", _share);
}

}  // namespace zr
