/*
 * Turns the engine's frame count into a place in the recording and feeds the sink that frame's
 * events, after the controls object it shares with its creator.
 */
#include "apps/common/replay/ReplayDriver.h"

#include "apps/common/replay/MatchControls.h"
#include "engine/core/Time.h"

namespace zr {

ReplayDriver::ReplayDriver(std::shared_ptr<const MatchReplay> replay, std::shared_ptr<MatchControls> controls)
    : _replay(std::move(replay)), _controls(std::move(controls)) {
    _controls->state = _replay->controls;
}

std::int64_t ReplayDriver::nextFrame() const {
    return Time::frameCount() - _replay->clock.frameCount;
}

void ReplayDriver::Feed(InputSink& sink) {
    // With a start count of 100, Feed at count 101 plays index 0. Outside the recording the last
    // controls are still fed.
    const std::int64_t index = nextFrame() - 1;
    const MatchReplay::Frame* frame = index >= 0 && index < static_cast<std::int64_t>(_replay->frames.size())
                                          ? &_replay->frames[index]
                                          : nullptr;
    if (frame && frame->controls) _controls->state = *frame->controls;
    _controls->Feed(sink);
    if (!frame) return;
    for (const InputEvent& event : frame->events) event.ApplyTo(sink);
}

}  // namespace zr
