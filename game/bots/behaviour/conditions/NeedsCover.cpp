/*
 * Joins two reasons to hide, low health and a reload in progress, into one answer for Draw.
 */
#include "game/bots/behaviour/conditions/NeedsCover.h"

#include "engine/assets/FieldReader.h"
#include "game/bots/BotController.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/zr_AIShooterHealth.h"

namespace zr {

float NeedsCover::Probability() {
    bool holds = false;
    const zr_AIShooterHealth* health = _botController->HealthController.Get();
    const float threshold =
        _botController->InitData ? _botController->InitData->TierData.CoverThreshold : 0.0f;
    // A threshold of 0, also used without InitData, turns this test off and leaves the reload one.
    // At 0.3 and 100 full health, it holds below 30.
    if (health && threshold > 0) holds = health->CurrentHealth() < threshold * health->MaxHealth();
    if (_whenReloading)
        if (const BotWeaponController* weapon = _botController->WeaponController.Get())
            holds = holds || weapon->isReloading();
    return Draw(holds);
}

void NeedsCover::Deserialize(const FieldReader& in) {
    Condition::Deserialize(in);
    in.Read("_whenReloading", _whenReloading);
}

}  // namespace zr
