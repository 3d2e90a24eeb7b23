// Records every match an engine plays, from the moment its map scene begins to load to the end
// of the match: at that moment it keeps the start (the battle, the state of the random numbers,
// the clock, the configuration and profile values the match reads, the input held); then, frame
// by frame, what the drivers it wraps report through the recording seam and the app's controls.
// A match left before its end is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/common/replay/MatchReplay.h"
#include "engine/core/Event.h"
#include "engine/input/InputDriver.h"

namespace zr {

class Engine;
class MatchControls;

class MatchRecorder {
public:
    struct Options {
        std::string buildId, dataHash;
        std::uint32_t seed = 1;  // the run's, to name the match by
        int number = 1, count = 1;
        std::string label;
    };

    MatchRecorder(Engine& engine, Options options, std::shared_ptr<MatchControls> controls);
    ~MatchRecorder();

    // The driver to add to the input in place of `source`: it reports through the seam.
    std::shared_ptr<InputDriver> Wrap(std::shared_ptr<InputDriver> source);
    Options& options() { return _options; }

    bool recording() const { return _replay.has_value(); }
    // Told of each match's recording as the match ends.
    std::function<void(const MatchReplay&)> finished;

private:
    void Begin(const std::string& scene);
    void End();
    MatchReplay::Frame* CurrentFrame();
    void Record(const InputEvent& event);
    void RecordControls(const MatchReplay::Controls& controls);

    Engine& _engine;
    Options _options;
    std::shared_ptr<MatchControls> _controls;
    std::optional<MatchReplay> _replay;
    std::int64_t _startFrame = 0;
    MatchReplay::Controls _lastControls;
    std::vector<std::pair<std::string, int>> _axes;  // the last value recorded of each axis
    Subscription _loading, _ended, _kills;
};

}  // namespace zr
