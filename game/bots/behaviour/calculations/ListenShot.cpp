/*
 * Subscribes to two sources of shots, the player's gun and the bots' Fired event, and lets through
 * only those from the other side. Both end in OnShot, which checks the range and sets the shooter
 * as target if the bot has none. Init must run before shots can be heard, and Dispose ends both
 * subscriptions.
 */
#include "game/bots/behaviour/calculations/ListenShot.h"

#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/BotsEvents.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotBehaviourConfig.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/match/RoomMembersController.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameManager.h"

namespace zr {

void ListenShot::Init(BotsManager& botsManager, BotController& botController,
                      BotBehaviourController& behaviourController, BotTargetController& targetController,
                      const BotBehaviourConfig& behaviourConfig) {
    Calculation::Init(botsManager, botController, behaviourController, targetController, behaviourConfig);
    // Squared once so that OnShot can compare squared distances without a root. A later change to
    // ListenRange has no effect until the next Init.
    _distanceSqr = behaviourConfig.ListenRange * behaviourConfig.ListenRange;
    // The gun passed in is ignored: this event stands for the local player, so the side is judged
    // by IsPlayerAlly and the shooter is named by the local player's id.
    _playerFired.value = zr_EventHandler::Fired().Scoped([this](zr_GunBase*) {
        if (_botController->RoomMember && !_botController->RoomMember->IsPlayerAlly)
            OnShot(zr_GameManager::kLocalPlayerViewID);
    });
    _botFired.value = botsManager.Events.Fired.Scoped([this](BotController& shooter) {
        RoomMembersController* members = _botsManager->RoomMembers();
        if (!members || !shooter.RoomMember || !_botController->RoomMember) return;
        if (!members->IsAllies(_botController->RoomMember->Id, shooter.RoomMember->Id))
            OnShot(shooter.RoomMember->Id);
    });
}

void ListenShot::Dispose() {
    _playerFired.value.Reset();
    _botFired.value.Reset();
}

void ListenShot::OnShot(int shooterId) {
    if (_targetController->TargetExists) return;
    RoomMembersController* members = _botsManager->RoomMembers();
    std::shared_ptr<RoomMember> shooter = members ? members->Find(shooterId) : nullptr;
    const GameObject* root = shooter ? shooter->Transform.Get() : nullptr;
    if (!root) return;
    // A shot exactly at the limit is still heard: with a ListenRange of 20, a shooter 12 m east
    // and 16 m north gives 144 + 256 = 400, which is not over 400.
    if (botmath::SqrDistance(root->transform().position(), _botController->transform().position()) <=
        _distanceSqr)
        _targetController->SetTarget(std::move(shooter));
}

}  // namespace zr
