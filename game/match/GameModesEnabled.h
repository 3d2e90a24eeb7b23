// One entry of the game data's mode list: whether the mode is offered, its goal options and
// how players come back into a round.
#pragma once

#include <string>
#include <vector>

#include "game/match/GameMode.h"

namespace zr {

class FieldReader;

enum class OnRoundStartedSpawn { SpawnAfterSelectTeam = 0, WaitUntilRoundFinish = 1 };
enum class OnPlayerDie { SpawnAfterDelay = 0, SpawnAfterRoundFinish = 1 };

struct GameModesEnabled {
    std::string ModeName;
    GameMode gameMode = GameMode::TDM;
    bool isEnabled = true;
    bool AutoTeamSelection = false;
    int RequiredPlayersToStart = 1;
    std::vector<int> GameGoalsOptions{50, 100, 150, 200};
    std::string GoalName = "Kills";
    OnRoundStartedSpawn onRoundStartedSpawn = OnRoundStartedSpawn::SpawnAfterSelectTeam;
    OnPlayerDie onPlayerDie = OnPlayerDie::SpawnAfterDelay;

    // "{0} {1}" with the goal option at `goalID` (clamped to the last; 0 without options) and GoalName.
    std::string GetGoalFullName(int goalID) const;

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
