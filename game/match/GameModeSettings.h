// The kit's settings of one match mode: whether it is offered, bots, team choice, how players
// come back, its goal options, player counts and time limits.
#pragma once

#include <string>
#include <vector>

#include "game/match/GameMode.h"
#include "game/match/GameModesEnabled.h"

namespace zr {

class FieldReader;

struct GameModeSettings {
    std::string ModeName;
    GameMode gameMode = GameMode::TDM;
    bool isEnabled = true;
    bool supportBots = false;
    bool AutoTeamSelection = false;
    int RequiredPlayersToStart = 1;
    OnRoundStartedSpawn onRoundStartedSpawn = OnRoundStartedSpawn::SpawnAfterSelectTeam;
    OnPlayerDie onPlayerDie = OnPlayerDie::SpawnAfterDelay;
    std::string GoalName = "Kills";
    std::vector<int> maxPlayers{6, 2, 4, 8};
    std::vector<int> GameGoalsOptions{50, 100, 150, 200};
    std::vector<int> timeLimits{900, 600, 1200, 300};  // seconds

    // The goal option at `goalID`, clamped to the last option; 0 without options.
    int GetGoalValue(int goalID) const;
    // "{0} {1}" with that option and GoalName.
    std::string GetGoalName(int goalID) const;
    std::string GetGoalFullName(int goalID) const { return GetGoalName(goalID); }

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
