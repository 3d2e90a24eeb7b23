// Plays the states of one animator layer: the current state's clock, a cross-fade into a next
// state, and the events their clips cross. Each event fires once per crossing of its time: a
// looping clip fires again on every loop, a frame that steps over several events fires them all
// in time order, and a state entered at time t fires the events at exactly t.
#pragma once

#include <functional>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorIKState.h"

namespace zr {

class AnimatorLayerPlayer {
public:
    using Layer = AnimatorController::Layer;
    // Returns false to stop delivering the rest of this frame's events.
    using EventSink = std::function<bool(const AnimationEvent&, const AnimationClip&)>;

    struct Playing {
        int state = -1;
        double time = 0;    // clip seconds since the state was entered, not wrapped
        bool fresh = true;  // not advanced yet: events at the entry time are still due
    };

    explicit AnimatorLayerPlayer(const Layer& layer);

    const Layer& layer() const { return *_layer; }
    float weight = 1;
    AnimatorIKState ik;

    // Enters `state` at once, at `normalizedTime` of its length.
    void Enter(int state, float normalizedTime);
    // Blends into `state` over `seconds` (0 enters at once).
    void CrossFade(int state, float seconds, float normalizedTime);

    // Moves the current state on by `currentDelta` clip seconds, the next one (while blending)
    // by `nextDelta`, and the blend by `blendDelta` seconds. False when delivery was stopped.
    bool Advance(double currentDelta, double nextDelta, double blendDelta, const EventSink& sink);

    const Playing& current() const { return _current; }
    const Playing& next() const { return _next; }
    bool inTransition() const { return _inTransition; }
    float transitionProgress() const;
    // The state's clip length in seconds (a state without a clip lasts one second).
    double ClipLength(int state) const;
    double NormalizedTime(const Playing& playing) const;
    // Counts state changes, so a caller can tell that an event handler switched states.
    int generation() const { return _generation; }

private:
    bool Play(Playing& playing, double delta, const EventSink& sink, int generation);
    bool FireCrossed(const AnimationClip& clip, double from, double to, bool includeFrom, const EventSink& sink,
                     int generation) const;
    bool FireWindow(const AnimationClip& clip, double from, double to, bool includeFrom, const EventSink& sink,
                    int generation) const;

    const Layer* _layer;
    Playing _current, _next;
    bool _inTransition = false;
    double _blendDuration = 0, _blendElapsed = 0;
    int _generation = 0;
};

}  // namespace zr
