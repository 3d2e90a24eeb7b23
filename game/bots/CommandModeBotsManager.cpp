/*
 * Fills both teams from the room's capacity and gives team rules to spawning, scoring and death.
 * Each override of a kill or death runs the base handling first and then adds the mode's own step,
 * a team point or a respawn.
 */
#include "game/bots/CommandModeBotsManager.h"

#include "game/bots/BotController.h"
#include "game/match/RoomMembersController.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"

namespace zr {

void CommandModeBotsManager::LoadInitData() {
    const OfflineRoom* room = OfflineRoom::Current();
    // Without a room the capacity is 1, which gives no allies and no enemies.
    const int capacity = room ? room->MaxPlayers() : 1;
    InitData.clear();
    // The clamp keeps a capacity of 0 from turning into a huge unsigned size.
    InitData.reserve(static_cast<std::size_t>(std::max(capacity - 1, 0)));
    // Capacity 10 gives 4 allies and 5 enemies, which with the player makes 10. Capacity 2 would
    // give 0 allies and 1 enemy.
    AddSideBots(capacity >= 4 ? capacity / 2 - 1 : 0, Team::Team1, true);
    AddSideBots(capacity / 2, Team::Team2, false);
}

std::string CommandModeBotsManager::GetTemplate(bool isPlayerAlly) const {
    const zr_GameData& data = *zr_GameData::Instance();
    return isPlayerAlly ? data.BotAllyTemplate : data.BotEnemyTemplate;
}

GameObject* CommandModeBotsManager::NextSpawnPoint(const BotInitData& initData) {
    SpawnPointsManager* points = SpawnPoints();
    SpawnPoint* point =
        points && initData.RoomMember ? points->GetTeamSpawnPoint(initData.RoomMember->Team) : nullptr;
    return point ? &point->gameObject() : nullptr;
}

void CommandModeBotsManager::SetBotKill(int killerId) {
    BotsManager::SetBotKill(killerId);
    const RoomMembersController* members = RoomMembers();
    const RoomMember* killer = members ? members->Get(killerId) : nullptr;
    // A killer id that is not found among the members scores no point.
    if (zr_GameManager* manager = GameManager(); manager && killer)
        manager->SetPoint(1, GameMode::TDM, killer->Team);
}

void CommandModeBotsManager::OnBotDeath(BotController& dead) {
    BotsManager::OnBotDeath(dead);
    WaitForRespawn(dead);
}

}  // namespace zr
