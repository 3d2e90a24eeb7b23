#include "engine/core/FramePacer.h"

#include <thread>

#include "engine/core/Engine.h"

namespace zr {
namespace {
// A paced frame that starts this late (a long load, a stopped debugger) starts the schedule
// afresh rather than running a burst of frames to catch up.
constexpr auto kMaxLag = std::chrono::milliseconds(250);
}  // namespace

FramePacer::WallClock FramePacer::WallClock::Real() {
    return {[] { return Clock::now(); }, [](Clock::time_point at) { std::this_thread::sleep_until(at); }};
}

FramePacer::FramePacer(Engine& engine, float step, WallClock clock)
    : _engine(engine),
      _step(step),
      _frame(std::chrono::round<Clock::duration>(std::chrono::duration<double>(step))),
      _clock(std::move(clock)) {}

void FramePacer::Tick() {
    Clock::time_point start = _clock.now();
    if (_alwaysPaced || _engine.IsWaitingOnWallClock()) {
        if (start - _nextFrame > kMaxLag) _nextFrame = start;
        if (_nextFrame > start) _clock.sleepUntil(_nextFrame);
        start = _nextFrame;
    }
    _nextFrame = start + _frame;
    _engine.Tick(_step);
}

}  // namespace zr
