/*
 * Reads the settings of a mode from its data fields and turns a goal index into a value or a
 * label. GetGoalName takes its number from GetGoalValue, so both treat odd indices alike.
 */
#include "game/match/GameModeSettings.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"

namespace zr {

int GameModeSettings::GetGoalValue(int goalID) const {
    // Without this return, clamp would get an upper bound of -1, below its lower bound, which it
    // does not allow.
    if (GameGoalsOptions.empty()) return 0;
    const int last = static_cast<int>(GameGoalsOptions.size()) - 1;
    // With the four default options, goalID 7 becomes 3 and gives 200, while -1 becomes 0 and
    // gives 50.
    return GameGoalsOptions[static_cast<std::size_t>(std::clamp(goalID, 0, last))];
}

std::string GameModeSettings::GetGoalName(int goalID) const { return Format("{0} {1}", GetGoalValue(goalID), GoalName); }

void GameModeSettings::Deserialize(const FieldReader& fields) {
    fields.Read("ModeName", ModeName);
    std::string modeName;
    // The mode may be stored as a name or as a number, so the kind of the field picks the branch.
    if (fields.Kind("gameMode") == JsonKind::String && fields.Read("gameMode", modeName)) {
        // A name outside the mode table is reported and leaves gameMode as it was.
        if (auto parsed = GameModeFromName(modeName)) gameMode = *parsed;
        else fields.ReportWrongValue("gameMode", modeName);
    } else {
        int number = static_cast<int>(gameMode);
        // The number is taken as it stands.
        if (fields.Read("gameMode", number)) gameMode = static_cast<GameMode>(number);
    }
    fields.Read("isEnabled", isEnabled);
    fields.Read("supportBots", supportBots);
    fields.Read("AutoTeamSelection", AutoTeamSelection);
    fields.Read("RequiredPlayersToStart", RequiredPlayersToStart);
    fields.ReadEnum("onRoundStartedSpawn", onRoundStartedSpawn,
                    {{"SpawnAfterSelectTeam", OnRoundStartedSpawn::SpawnAfterSelectTeam},
                     {"WaitUntilRoundFinish", OnRoundStartedSpawn::WaitUntilRoundFinish}});
    fields.ReadEnum("onPlayerDie", onPlayerDie,
                    {{"SpawnAfterDelay", OnPlayerDie::SpawnAfterDelay},
                     {"SpawnAfterRoundFinish", OnPlayerDie::SpawnAfterRoundFinish}});
    fields.Read("GoalName", GoalName);
    fields.Read("maxPlayers", maxPlayers);
    fields.Read("GameGoalsOptions", GameGoalsOptions);
    fields.Read("timeLimits", timeLimits);
}

}  // namespace zr
