// What the app decides for the game rather than the devices: whether the game has the pointer
// (the kit's cursor lock, which the gun reads; the look turns only while the mouse is the
// game's) and the screen size (the canvases' and every camera's, which aiming reads). An input
// driver, so the state is applied at the start of every frame's input, and again at the render
// phase for cameras made during the frame; a replay applies the recorded state at the same
// moments, so live play and replay see the same values in the same frames.
#pragma once

#include <functional>

#include "apps/common/replay/MatchReplay.h"
#include "engine/core/Event.h"
#include "engine/input/InputDriver.h"

namespace zr {

class Engine;

class MatchControls : public InputDriver {
public:
    explicit MatchControls(Engine& engine);

    // What the next frames apply.
    MatchReplay::Controls state;
    // Told of the state each frame applies (the recording listens).
    std::function<void(const MatchReplay::Controls&)> applied;

    void Feed(InputSink& sink) override;

private:
    void Apply();

    Subscription _render;
    bool _lookApplied = true;  // a new look turns with the mouse until told otherwise
};

}  // namespace zr
