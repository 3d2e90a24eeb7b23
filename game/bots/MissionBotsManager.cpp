/*
 * Turns mission spawn points into bot set-up data, for the first wave from a list and for
 * reinforcements from an event. Both ways go through the same conversion, which needs the tiers
 * and behaviour sets loaded beforehand. The event subscription lasts until the manager is disposed
 * of.
 */
#include "game/bots/MissionBotsManager.h"

#include "engine/core/Log.h"
#include "game/bots/BotController.h"
#include "game/bots/BotTiersContainer.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"

namespace zr {

void MissionBotsManager::LoadInitData() {
    InitData.clear();
    _tiers = LoadTiers();
    if (_spawnPoints)
        _lessIsLeft = _spawnPoints->LessIsLeft.Scoped([this](const MissionBotSpawns::Point& point) {
            if (_tiers) SpawnBot(GetInitData(point, *_tiers), false);
        });
    // Just these two types are loaded; a point with another type finds an empty entry and is
    // turned down with an error.
    for (BotBehaviourType type : {BotBehaviourType::Aggressive, BotBehaviourType::PassiveAggressive})
        _behaviourSets[type] = LoadBehaviourSet(type);
    if (!_spawnPoints || !_tiers) return;
    for (const MissionBotSpawns::Point& point :
         _spawnPoints->StartSpawnPoints(BattleData::currentMissionNumber))
        if (auto initData = GetInitData(point, *_tiers)) InitData.push_back(std::move(initData));
}

std::shared_ptr<BotInitData> MissionBotsManager::GetInitData(const MissionBotSpawns::Point& point,
                                                             const BotTiersContainer& tiers) {
    int number = point.TierNumber;
    // A point of tier 2 with an increment of 3 looks up tier 5; the lookup must have an entry for
    // the raised number.
    if (BattleData::isValiantMode) number += zr_GameData::Instance()->ValiantModeBotTierIncrement;
    const BotTier* tier = tiers.GetTierData(number, point.TierType);
    const auto set = _behaviourSets[point.BehaviourType];
    if (!tier || !set) {
        Log::Error("[MissionBotsManager::GetInitData] No tier " + std::to_string(number) + " " +
                   std::string(BotTierTypeName(point.TierType)) +
                   " or behaviour set for a mission spawn point");
        return nullptr;
    }
    auto initData = std::make_shared<BotInitData>();
    initData->TierData = *tier;
    initData->BehaviourSet = set;
    // Made after the checks, so a point that is turned down creates no room member.
    initData->RoomMember = NewMember(Team::None, false);
    initData->SpawnPoint = point.Transform;
    return initData;
}

std::string MissionBotsManager::GetTemplate(bool) const {
    return zr_GameData::Instance()->BotEnemyTemplate;
}

void MissionBotsManager::OnBotDeath(BotController& dead) {
    BotsManager::OnBotDeath(dead);
    RemoveBodyLater(dead);
}

void MissionBotsManager::Dispose() {
    // Dropped first, so no reinforcement request can reach a manager that is being taken down.
    _lessIsLeft.Reset();
    BotsManager::Dispose();
}

}  // namespace zr
