/*
 * Fills one entry of the mode list from data fields and words its goal for display. The enum
 * fields are matched against the names spelled out in Deserialize, so a new enumerator needs its
 * pair there.
 */
#include "game/match/GameModesEnabled.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"

namespace zr {

std::string GameModesEnabled::GetGoalFullName(int goalID) const {
    int goal = 0;
    // An entry without options keeps goal 0, and clamp is not reached with an upper bound of -1.
    if (!GameGoalsOptions.empty()) {
        int last = static_cast<int>(GameGoalsOptions.size()) - 1;
        // With the default options, goalID 9 becomes 3 and the label reads "200 Kills"; -2 becomes
        // 0 and reads "50 Kills".
        goal = GameGoalsOptions[std::clamp(goalID, 0, last)];
    }
    return Format("{0} {1}", goal, GoalName);
}

void GameModesEnabled::Deserialize(const FieldReader& fields) {
    fields.Read("ModeName", ModeName);
    // This list repeats the mode names held by GameModeFromName, so a new mode has to be added in
    // both places.
    fields.ReadEnum("gameMode", gameMode,
                    {{"TDM", GameMode::TDM}, {"FFA", GameMode::FFA}, {"CTF", GameMode::CTF},
                     {"SND", GameMode::SND}, {"CP", GameMode::CP}, {"GR", GameMode::GR},
                     {"LSM", GameMode::LSM}, {"ELIM", GameMode::ELIM}, {"DM", GameMode::DM},
                     {"MS", GameMode::MS}});
    fields.Read("isEnabled", isEnabled);
    fields.Read("AutoTeamSelection", AutoTeamSelection);
    fields.Read("RequiredPlayersToStart", RequiredPlayersToStart);
    fields.Read("GameGoalsOptions", GameGoalsOptions);
    fields.Read("GoalName", GoalName);
    fields.ReadEnum("onRoundStartedSpawn", onRoundStartedSpawn,
                    {{"SpawnAfterSelectTeam", OnRoundStartedSpawn::SpawnAfterSelectTeam},
                     {"WaitUntilRoundFinish", OnRoundStartedSpawn::WaitUntilRoundFinish}});
    fields.ReadEnum("onPlayerDie", onPlayerDie,
                    {{"SpawnAfterDelay", OnPlayerDie::SpawnAfterDelay},
                     {"SpawnAfterRoundFinish", OnPlayerDie::SpawnAfterRoundFinish}});
}

}  // namespace zr
