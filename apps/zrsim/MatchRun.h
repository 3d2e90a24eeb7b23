// `zrsim --mode ffa|tdm --map N --matches K --seed S`: whole matches. The map's scene is loaded
// for each match with the battle's mode, the autopilot plays the player through the input path,
// and frames run at the fixed step as fast as the machine allows until the match ends by its
// kill goal or its time. After each match the scoreboard (name, team, kills, deaths, score), the
// winner, the end reason and the match time are printed. The profile is a fresh one held in
// memory, so the same seed prints the same matches byte for byte. With --mobile each match is
// played on the phone's path twice, without and with the aim assists, and what the assists did
// and the player's hit rate follow each scoreboard.
#pragma once

#include <string>
#include <vector>

#include "apps/zrsim/SimOptions.h"
#include "engine/core/Log.h"
#include "game/match/MatchEndData.h"

namespace zr {

class AssistCounter;
class Engine;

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
        bool loaded = false;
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
    // Loads the map and runs frames until the match ends (true) or overruns its time; `assist`
    // follows every frame when given.
    bool Play(Engine& engine, const std::string& scene, std::vector<double>& frames, Result& result,
              AssistCounter* assist = nullptr) const;
    static int Unloadable(Log::Token counter, int map, const std::string& scene);

    SimOptions _options;
};

}  // namespace zr
