// The keys of the offline room's properties and the room the game manager sets up for an
// offline match: capacity 10 whatever the template says (a benchmark may set another), named
// "Offline Room", with the match time, mode and goal of the battle being started.
#pragma once

#include <string_view>

namespace zr {

class OfflineRoom;

struct OfflineRoomProperties {
    static constexpr std::string_view RoomName = "Offline Room";
    static constexpr int MaxPlayers = 10;

    static constexpr std::string_view TimeKey = "rTr";          // match time, seconds
    static constexpr std::string_view GameModeKey = "rGm";      // GameMode as a number
    static constexpr std::string_view GoalKey = "rG";           // the game goal
    static constexpr std::string_view WithBotsKey = "rWb";
    static constexpr std::string_view FriendlyFireKey = "rFf";
    static constexpr std::string_view MaxPingKey = "rMp";
    static constexpr std::string_view PasswordKey = "rPsw";
    static constexpr std::string_view MapNameKey = "rMn";
    static constexpr std::string_view SceneNameKey = "rSn";
    static constexpr std::string_view TimingKey = "rTm";        // how the match is timed: "Timed"
    static constexpr std::string_view AutoTeamKey = "rAts";
    static constexpr std::string_view TeamOneScoreKey = "rTs1";
    static constexpr std::string_view TeamTwoScoreKey = "rTs2";

    // Keys of each player's own properties.
    static constexpr std::string_view KillsKey = "Kills";
    static constexpr std::string_view DeathsKey = "Deaths";
    static constexpr std::string_view ScoreKey = "Score";

    // Players the rooms of battles hold: MaxPlayers, unless a benchmark asked for another count
    // (zrsim --bots). At least 1; back to MaxPlayers when the process state is reset.
    static int Capacity();
    static void SetCapacity(int players);

    // Creates the room of the battle in BattleData (mode, map, mission) from the game data.
    static OfflineRoom& CreateForBattle(std::string_view localNickName, bool withBots);
    // The match time of the battle: the mission's duration in a mission, else the game data's.
    static int MatchTime();
    // The first goal option of the battle's mode in the game data's mode list; 0 when none.
    static int Goal();
};

}  // namespace zr
