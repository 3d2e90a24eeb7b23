// `zrsim --mode ffa|tdm --map N --matches K --seed S`: whole matches. The map's scene is loaded
// for each match with the battle's mode, the autopilot plays the player through the input path,
// and frames run at the fixed step as fast as the machine allows until the match ends by its
// kill goal or its time. After each match the scoreboard (name, team, kills, deaths, score), the
// winner, the end reason and the match time are printed. The profile is a fresh one held in
// memory, so the same seed prints the same matches byte for byte.
#pragma once

#include <string>
#include <vector>

#include "apps/zrsim/SimOptions.h"
#include "game/match/MatchEndData.h"

namespace zr {

class MatchRun {
public:
    struct Row {
        std::string name, team;
        int kills = 0, deaths = 0, score = 0;
    };
    struct Result {
        MatchEndData end;
        std::vector<Row> scoreboard;  // best score first
        int goal = 0;
        int shots = 0;  // the player's shots
        std::string mission;  // what the mission holds, as it starts
    };

    explicit MatchRun(SimOptions options) : _options(std::move(options)) {}
    // The process exit code: 0 when every match finished without an error.
    int Run();

    // The scoreboard of the match now ending, read from the room and the bots' statistics.
    static std::vector<Row> Scoreboard();
    static void Print(int number, int count, const std::string& mapName, const Result& result);

private:
    // The match time and goal asked for on the command line, over the game data's.
    void ApplyOverrides() const;

    SimOptions _options;
};

}  // namespace zr
