/*
 * Turns the battle selected in BattleData into an offline room whose properties describe the
 * match. Creating the room reads the current mode, mission and map, looks up their time, goal,
 * names and team option in the game data, and writes the results under the property keys. The
 * selection must therefore be complete before the room is created, since later changes to it do
 * not reach the properties already written. The player capacity is process-wide state, read at the
 * moment of creation.
 */
#include "game/match/OfflineRoomProperties.h"

#include <algorithm>
#include <string>

#include "engine/core/StaticState.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "kit/room/OfflineRoom.h"

namespace zr {
namespace {

// The initialiser runs once and registers the reset along with setting the default, so a changed
// capacity does not survive a reset of the process state.
int& CapacitySlot() {
    static int players = [] {
        StaticState::Register([] { CapacitySlot() = OfflineRoomProperties::MaxPlayers; });
        return OfflineRoomProperties::MaxPlayers;
    }();
    return players;
}

}  // namespace

int OfflineRoomProperties::Capacity() {
    return CapacitySlot();
}

void OfflineRoomProperties::SetCapacity(int players) {
    // Zero and negative counts become 1. Only rooms created afterwards see the new value.
    CapacitySlot() = std::max(players, 1);
}

int OfflineRoomProperties::MatchTime() {
    const zr_GameData& data = *zr_GameData::Instance();
    const int mission = BattleData::currentMissionNumber;
    // The mission number indexes the list directly, so it is range-checked first. With 5 missions,
    // 0 to 4 use their own duration, while 5 or -1 falls through to the general match duration.
    if (BattleData::currentGameMode == GameMode::MS && mission >= 0 &&
        mission < static_cast<int>(data.MissionsData.size()))
        return data.MissionsData[static_cast<std::size_t>(mission)].Duration;
    return data.MatchDurationSecond;
}

int OfflineRoomProperties::Goal() {
    // The first entry for the mode decides: if it has no goal options the result is 0, even if a
    // later entry for the same mode has some.
    for (const GameModesEnabled& mode : zr_GameData::Instance()->gameModes)
        if (mode.gameMode == BattleData::currentGameMode)
            return mode.GameGoalsOptions.empty() ? 0 : mode.GameGoalsOptions.front();
    return 0;
}

OfflineRoom& OfflineRoomProperties::CreateForBattle(std::string_view localNickName, bool withBots) {
    const zr_GameData& data = *zr_GameData::Instance();
    OfflineRoom& room = OfflineRoom::Create(std::string(RoomName), Capacity(), std::string(localNickName));
    RoomProperties& p = room.CustomProperties;
    p.Set(TimeKey, MatchTime());
    p.Set(GameModeKey, static_cast<int>(BattleData::currentGameMode));
    p.Set(GoalKey, Goal());
    p.Set(WithBotsKey, withBots);
    p.Set(FriendlyFireKey, false);
    p.Set(MaxPingKey, 1000);
    p.Set(PasswordKey, std::string());
    const int map = BattleData::currentMapIndex;
    // A map index outside the scene list still yields a room, with the map and scene names set to
    // empty strings.
    const bool known = map >= 0 && map < static_cast<int>(data.AllScenes.size());
    p.Set(MapNameKey, known ? data.AllScenes[static_cast<std::size_t>(map)].ShowName : std::string());
    p.Set(SceneNameKey, known ? data.AllScenes[static_cast<std::size_t>(map)].RealSceneName : std::string());
    p.Set(TimingKey, std::string("Timed"));
    // Stays true when the mode list has no entry for the current mode; otherwise the first
    // matching entry decides, as it does for the goal.
    bool autoTeam = true;
    for (const GameModesEnabled& mode : data.gameModes)
        if (mode.gameMode == BattleData::currentGameMode) {
            autoTeam = mode.AutoTeamSelection;
            break;
        }
    p.Set(AutoTeamKey, autoTeam);
    p.Set(TeamOneScoreKey, 0);
    p.Set(TeamTwoScoreKey, 0);
    // The counters belong to the local player's own properties, not the room's, and start at zero
    // with each new room.
    RoomProperties& player = room.LocalPlayer().CustomProperties;
    player.Set(KillsKey, 0);
    player.Set(DeathsKey, 0);
    player.Set(ScoreKey, 0);
    return room;
}

}  // namespace zr
