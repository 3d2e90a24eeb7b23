/*
 * Keeps an unwrapped clock for the current state and, during a fade, another for the next. Advance
 * moves each clock through Play, which passes the stretch of time covered to FireCrossed; that
 * splits it into loops, and FireWindow hands the events to the sink. The sink may call Enter or
 * CrossFade: both raise the generation counter, which FireWindow checks after each event to stop
 * delivery from the old state.
 */
#include "engine/anim/internal/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace zr {
namespace {
// A huge frame on a short looping clip delivers at most this many loops of events.
constexpr long long kMaxLoopsPerFrame = 64;
}  // namespace

AnimatorLayerPlayer::AnimatorLayerPlayer(const Layer& layer) : _layer(&layer) {
    weight = layer.defaultWeight;
    if (!layer.states.empty()) Enter(std::clamp(layer.defaultState, 0, static_cast<int>(layer.states.size()) - 1), 0);
}

double AnimatorLayerPlayer::ClipLength(int state) const {
    if (state < 0 || state >= static_cast<int>(_layer->states.size())) return 0;
    const auto& clip = _layer->states[static_cast<std::size_t>(state)].clip;
    return clip ? clip->length() : 1.0;
}

double AnimatorLayerPlayer::NormalizedTime(const Playing& playing) const {
    double length = ClipLength(playing.state);
    // The clock is not wrapped, so 5 seconds into a 2 second clip gives 2.5.
    return length > 0 ? playing.time / length : 0.0;
}

float AnimatorLayerPlayer::transitionProgress() const {
    if (!_inTransition || _blendDuration <= 0) return 0;
    return static_cast<float>(std::min(_blendElapsed / _blendDuration, 1.0));
}

void AnimatorLayerPlayer::Enter(int state, float normalizedTime) {
    ++_generation;
    _inTransition = false;
    _current = {state, std::max(0.0, normalizedTime * ClipLength(state)), true};
}

void AnimatorLayerPlayer::CrossFade(int state, float seconds, float normalizedTime) {
    if (seconds <= 0 || _current.state < 0) {
        Enter(state, normalizedTime);
        return;
    }
    ++_generation;
    // A fade started during a fade continues from the state that was fading in.
    if (_inTransition) _current = _next;
    _next = {state, std::max(0.0, normalizedTime * ClipLength(state)), true};
    _inTransition = true;
    _blendDuration = seconds;
    _blendElapsed = 0;
}

bool AnimatorLayerPlayer::Advance(double currentDelta, double nextDelta, double blendDelta, const EventSink& sink) {
    if (_current.state < 0) return true;
    // Taken before any event fires, so a state change made by a handler shows up as a difference.
    const int generation = _generation;
    if (!Play(_current, currentDelta, sink, generation)) return false;
    if (!_inTransition) return true;
    if (!Play(_next, nextDelta, sink, generation)) return false;
    _blendElapsed += std::max(blendDelta, 0.0);
    // The finished fade hands over the next state with its clock, so playback carries on without a
    // jump or repeated entry events.
    if (_blendElapsed >= _blendDuration) {
        _current = _next;
        _inTransition = false;
    }
    return true;
}

bool AnimatorLayerPlayer::Play(Playing& playing, double delta, const EventSink& sink, int generation) {
    const auto clip = _layer->states[static_cast<std::size_t>(playing.state)].clip;
    const double from = playing.time;
    const bool includeFrom = playing.fresh;
    // The entry flag and the clock are updated before events go out. A handler that enters another
    // state overwrites this same object, and nothing here may write to it afterwards.
    playing.fresh = false;
    // Playing backwards rewinds the clock without events.
    playing.time = std::max(0.0, playing.time + delta);
    if (!clip || delta < 0) return true;
    return FireCrossed(*clip, from, playing.time, includeFrom, sink, generation);
}

bool AnimatorLayerPlayer::FireCrossed(const AnimationClip& clip, double from, double to, bool includeFrom,
                                      const EventSink& sink, int generation) const {
    if (clip.events().empty()) return true;
    const double length = clip.length();
    if (!clip.isLooping() || length <= 0) {
        // A clip that does not loop holds its last frame: nothing fires past its end.
        if (from > length || (from == length && !includeFrom)) return true;
        return FireWindow(clip, from, std::min(to, length), includeFrom, sink, generation);
    }
    // For a 2 second clip moving from 1.5 to 4.5, the loops are 0 to 2 and the windows 1.5 to 2, 0
    // to 2 and 0 to 0.5.
    long long first = static_cast<long long>(std::floor(from / length));
    const long long last = static_cast<long long>(std::floor(to / length));
    if (last - first > kMaxLoopsPerFrame) {
        // The oldest loops are dropped. The window then begins at a loop start not yet delivered,
        // so events at time 0 count.
        first = last - kMaxLoopsPerFrame;
        from = static_cast<double>(first) * length;
        includeFrom = true;
    }
    for (long long loop = first; loop <= last; ++loop) {
        const double origin = static_cast<double>(loop) * length;
        // Each loop covers [0, length]; only the first one may start mid-clip or exclusive.
        const double a = loop == first ? from - origin : 0.0;
        const double b = loop == last ? to - origin : length;
        if (!FireWindow(clip, a, b, loop == first ? includeFrom : true, sink, generation)) return false;
    }
    return true;
}

bool AnimatorLayerPlayer::FireWindow(const AnimationClip& clip, double from, double to, bool includeFrom,
                                     const EventSink& sink, int generation) const {
    for (const AnimationEvent& event : clip.events()) {
        const double t = event.time;
        if (t > to) break;  // events are sorted by time
        // The start is normally exclusive and the end inclusive, so an event exactly on a frame
        // boundary fires in the earlier frame only.
        if (includeFrom ? t < from : t <= from) continue;
        if (!sink(event, clip) || _generation != generation) return false;
    }
    return true;
}

}  // namespace zr
