// Plays a recorded match's input: from the first frame after the map loaded, each frame's
// recorded controls and device events, reported as they were recorded. Frames are counted from
// the engine's frame at the start, so the driver knows where it is however the app paces them.
#pragma once

#include <cstdint>
#include <memory>

#include "apps/common/replay/MatchReplay.h"
#include "engine/input/InputDriver.h"

namespace zr {

class MatchControls;

class ReplayDriver : public InputDriver {
public:
    ReplayDriver(std::shared_ptr<const MatchReplay> replay, std::shared_ptr<MatchControls> controls);

    void Feed(InputSink& sink) override;
    // The frame the next input phase plays (0 is the first of the match).
    std::int64_t nextFrame() const;
    // Whether every recorded frame has been played.
    bool done() const { return nextFrame() >= static_cast<std::int64_t>(_replay->frames.size()); }
    const MatchReplay& replay() const { return *_replay; }

private:
    std::shared_ptr<const MatchReplay> _replay;
    std::shared_ptr<MatchControls> _controls;
};

}  // namespace zr
