// `zrsim --mode ffa|tdm --map N --matches K --seed S`: whole matches. Each match is played in
// an engine of its own with seed S + n - 1 (match n), so a match stands on its own: the map's
// scene is loaded with the battle's mode, the autopilot plays the player through the input path
// and the recording seam, and frames run at the fixed step as fast as the machine allows until
// the match ends by its kill goal or its time. After each match the scoreboard (name, team,
// kills, deaths, score), the winner, the end reason and the match time are printed. The profile
// is a fresh one held in memory, so the same seed prints the same matches byte for byte. With
// --mobile each match is played on the phone's path twice, without and with the aim assists,
// and what the assists did and the player's hit rate follow each scoreboard. --record keeps
// each play as a replay; `zrsim --replay FILE` plays one again and prints the same.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "apps/zrsim/AssistCounter.h"
#include "apps/zrsim/MatchWatch.h"
#include "apps/zrsim/SimOptions.h"
#include "engine/core/Log.h"
#include "game/bots/MatchScoreboard.h"
#include "game/match/MatchEndData.h"

namespace zr {

class Engine;
class FrameTimeHistogram;
struct MatchReplay;

class MatchRun {
public:
    using Row = MatchScoreboard::Row;
    struct Result {
        MatchEndData end;
        std::vector<Row> scoreboard;  // best score first
        int goal = 0;
        int shots = 0;  // the player's shots
        bool loaded = false;
        std::string mission;  // what the mission holds, as it starts
        int lastBotId = 0;    // the highest room-member id of the match's bots
        std::vector<std::string> report;  // lives, spawn kills, taken spawn points, stuck bots
        std::vector<MatchWatch::Life> lives;
        int spawnKills = 0, takenSpawns = 0, stuck = 0;
    };

    explicit MatchRun(SimOptions options) : _options(std::move(options)) {}
    // The process exit code: 0 when every match finished without an error.
    int Run();
    // --replay FILE: the recorded match played again. 0 when it ends as recorded; 1 when it
    // went another way, 2 when the file cannot be read, 5 when it is of another build or data.
    int Replay();

    static void Print(int number, int count, const std::string& mapName, const Result& result);

private:
    // The match time and goal asked for on the command line, over the game data's.
    void ApplyOverrides() const;
    // One play of match `number` in an engine of its own; false when its map cannot be loaded
    // (said on standard error). `result.loaded` is set.
    bool PlayOne(int number, bool assists, FrameTimeHistogram& frames, Result& result,
                 AssistCounter::Counts* counts);
    // Runs frames (the map loaded) until the match ends (true), overruns its time, or `more` says
    // there is nothing left to play; `assist` follows every frame when given.
    bool Play(Engine& engine, FrameTimeHistogram& frames, Result& result, AssistCounter* assist,
              const std::function<bool()>& more) const;
    void WriteReplay(const MatchReplay& replay);
    // The game data's hash, read once a run: every match's recording carries it.
    const std::string& DataHashOfAssets();
    // The room-member id of the match's last bot (they count from 1).
    static int LastBotId();
    // The map's name as the header of a match prints it: "Warehouse (map 0)".
    static std::string MapName(int map);

    int _errors = 0;
    int _unwritten = 0;
    nlohmann::json _figures = nlohmann::json::array();  // --figures: one record a match
    double _gameSeconds = 0;
    std::optional<std::string> _dataHash;

    SimOptions _options;
};

}  // namespace zr
