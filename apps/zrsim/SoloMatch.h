// What the firing range and the duel share: an engine set up for the player alone on map N of
// the game data (a profile in memory, so nothing is saved; a round that lasts a day; the player
// armed with the weapons asked for), the log's warnings and errors counted, the frames run until
// the pilot is done, and the exit code that follows.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "apps/zrsim/SimOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zr {

class SoloMatch {
public:
    explicit SoloMatch(const SimOptions& options);
    ~SoloMatch();
    SoloMatch(const SoloMatch&) = delete;
    SoloMatch& operator=(const SoloMatch&) = delete;

    // The weapons of --weapons, or the whole catalogue.
    static std::vector<int> Loadout(const SimOptions& options);

    // Arms the next player with `loadout` and loads the map: 0, or the exit code after saying
    // why on standard error (2: no such map, 3: its scene cannot be loaded).
    int Load(const std::vector<int>& loadout);
    // Frames at the options' step until `done` or `timeout` game seconds.
    void RunUntil(const std::function<bool()>& done, float timeout);

    Engine& engine() { return _engine; }
    int map() const { return _options.map; }
    const std::string& scene() const { return _scene; }
    // "N frames (x s of game time, y ms of real time); w warnings, e errors".
    std::string Summary();
    // The exit code of a run called `what` ("range"): 1 when it `failure`d (said) or is not
    // `done` by the timeout, 1 on `mismatches` or a warning or error, else 0. Stops counting.
    int Finish(const char* what, const std::string& failure, bool done, int mismatches = 0);

private:
    const SimOptions& _options;
    Engine _engine;
    Log::Token _counter = 0;
    int _warnings = 0, _errors = 0;
    std::string _scene;
    float _timeout = 0;
    double _wallMs = 0;
};

}  // namespace zr
