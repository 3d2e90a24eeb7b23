/*
 * Listens to the bot's damage event and, while the bot has no target, looks up the dealer by
 * room-member id and makes that member the target.
 */
#include "game/bots/behaviour/calculations/GetDamage.h"

#include "game/bots/BotController.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/match/RoomMembersController.h"

namespace zr {

void GetDamage::Init(BotsManager& botsManager, BotController& botController,
                     BotBehaviourController& behaviourController, BotTargetController& targetController,
                     const BotBehaviourConfig& behaviourConfig) {
    Calculation::Init(botsManager, botController, behaviourController, targetController, behaviourConfig);
    if (zr_AIShooterHealth* health = botController.HealthController.Get())
        _damaged.value = health->Damaged.Scoped([this](int dealer) { OnDamaged(dealer); });
}

// The callback holds a pointer to this object, so the subscription has to end before the object
// does.
void GetDamage::Dispose() {
    _damaged.value.Reset();
}

void GetDamage::OnDamaged(int damageDealerId) {
    // A bot that already has a target keeps it, whoever hits it.
    if (_targetController->TargetExists) return;
    if (RoomMembersController* members = _botsManager->RoomMembers())
        _targetController->SetTarget(members->Find(damageDealerId));
}

}  // namespace zr
