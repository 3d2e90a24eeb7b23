/*
 * Fills the room with bots that belong to no team, and scores and respawns them by free-for-all
 * rules. Kills and deaths go through the base handling before the mode's own step.
 */
#include "game/bots/SingleModeBotsManager.h"

#include "game/bots/BotController.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"

namespace zr {

void SingleModeBotsManager::LoadInitData() {
    const OfflineRoom* room = OfflineRoom::Current();
    const int capacity = room ? room->MaxPlayers() : 1;
    InitData.clear();
    InitData.reserve(static_cast<std::size_t>(std::max(capacity - 1, 0)));
    // Capacity 10 gives 9 bots, leaving one place for the player; without a room the capacity is 1
    // and this asks for 0.
    AddSideBots(capacity - 1, Team::None, false);
}

std::string SingleModeBotsManager::GetTemplate(bool) const {
    return zr_GameData::Instance()->BotEnemyTemplate;
}

GameObject* SingleModeBotsManager::NextSpawnPoint(const BotInitData&) {
    SpawnPointsManager* points = SpawnPoints();
    SpawnPoint* point = points ? points->RandomSpawnPoint() : nullptr;
    return point ? &point->gameObject() : nullptr;
}

void SingleModeBotsManager::SetBotKill(int killerId) {
    BotsManager::SetBotKill(killerId);
    // The killer is not looked up as in team matches, since the point goes to no single team.
    if (zr_GameManager* manager = GameManager()) manager->SetPoint(1, GameMode::FFA, Team::All);
}

void SingleModeBotsManager::OnBotDeath(BotController& dead) {
    BotsManager::OnBotDeath(dead);
    WaitForRespawn(dead);
}

}  // namespace zr
