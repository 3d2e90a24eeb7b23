/*
 * Reacts to the event that some bot has set a target: if that bot is an ally and close enough, its
 * target becomes this bot's target too. Bots that already have a target ignore the event, which
 * keeps a target passed from ally to ally from going round without end.
 */
#include "game/bots/behaviour/calculations/ObserveSomeoneSetTarget.h"

#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/BotsEvents.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotBehaviourConfig.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/match/RoomMembersController.h"

namespace zr {

void ObserveSomeoneSetTarget::Init(BotsManager& botsManager, BotController& botController,
                                   BotBehaviourController& behaviourController,
                                   BotTargetController& targetController,
                                   const BotBehaviourConfig& behaviourConfig) {
    Calculation::Init(botsManager, botController, behaviourController, targetController, behaviourConfig);
    // Kept squared to match SqrDistance; read from the config only here.
    _lookRangeSqr = behaviourConfig.LookRange * behaviourConfig.LookRange;
    _someoneSetTarget.value = botsManager.Events.SomeoneSetTarget.Scoped(
        [this](BotController& other, RoomMember& target) { OnSomeoneSetTarget(other, target); });
}

void ObserveSomeoneSetTarget::Dispose() {
    _someoneSetTarget.value.Reset();
}

void ObserveSomeoneSetTarget::OnSomeoneSetTarget(BotController& other, RoomMember& target) {
    RoomMembersController* members = _botsManager->RoomMembers();
    // Both members are needed for the ally test below, so a bot without a RoomMember neither
    // shares nor receives targets.
    if (_targetController->TargetExists || !members || !other.RoomMember || !_botController->RoomMember)
        return;
    if (!members->IsAllies(_botController->RoomMember->Id, other.RoomMember->Id)) return;
    // The range is measured to the ally, not to the target, so a bot can take on an enemy far
    // outside its own LookRange. An ally exactly at the limit still counts.
    if (botmath::SqrDistance(other.transform().position(), _botController->transform().position()) >
        _lookRangeSqr)
        return;
    _targetController->SetTarget(members->Find(target.Id));
}

}  // namespace zr
