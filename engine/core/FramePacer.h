// Runs the frames of a headless host (zrsim, tools) at a fixed step. Frames go as fast as the
// machine allows, except while the engine waits on the wall clock (WallClockWait: a request in
// flight, the pause before a retry): then each frame starts one step after the one before, so such
// a wait lasts as long on the wall clock as it does on a phone, and game time keeps up with it.
// The step itself never changes, so a run stays deterministic.
#pragma once

#include <chrono>
#include <functional>

namespace zr {

class Engine;

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Where the pacer reads and waits for the time; tests put a fake clock here.
    struct WallClock {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
        static WallClock Real();
    };

    // `step`: seconds of game time per frame, > 0.
    FramePacer(Engine& engine, float step, WallClock clock = WallClock::Real());

    // One frame of `step`, paced when the engine waits on the wall clock or always-paced is on.
    void Tick();
    // Paces every frame, waited on or not (zrsim's --linger keeps real time for late answers).
    void SetAlwaysPaced(bool paced) { _alwaysPaced = paced; }

private:
    Engine& _engine;
    float _step;
    Clock::duration _frame;
    WallClock _clock;
    Clock::time_point _nextFrame{};  // when the next paced frame may start
    bool _alwaysPaced = false;
};

}  // namespace zr
