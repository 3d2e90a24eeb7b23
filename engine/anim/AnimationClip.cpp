/*
 * Keeps a clip's events sorted by time as they are added, whether they come from code or from
 * data. Deserialize sends its events through AddEvent, so both routes share the same clamping and
 * ordering.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"

namespace zr {

AnimationClip::AnimationClip(std::string name, float length, bool loop) : _name(std::move(name)), _loop(loop) {
    SetLength(length);
}

void AnimationClip::SetLength(float seconds) { _length = std::max(seconds, 0.0f); }

void AnimationClip::AddEvent(AnimationEvent event) {
    if (event.time < 0 || event.time > _length) {
        Log::Warning("[AnimationClip::AddEvent] Event '" + event.functionName + "' of clip '" + _name +
                     "' lies outside the clip; moved to its edge");
        event.time = std::clamp(event.time, 0.0f, _length);
    }
    // Finds the first event that is strictly later: with times 0.2, 0.5, 0.5 a new 0.5 goes in at
    // index 3, behind its equals.
    auto at = std::upper_bound(_events.begin(), _events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    _events.insert(at, std::move(event));
}

void AnimationClip::Deserialize(const FieldReader& in) {
    in.Read("name", _name);
    float length = _length;
    // Must precede the events, because AddEvent clamps against the length.
    if (in.Read("length", length)) SetLength(length);
    in.Read("loop", _loop);
    _events.clear();
    for (const FieldReader& e : in.Array("events")) {
        AnimationEvent event;
        e.Read("time", event.time);
        e.Read("function", event.functionName);
        e.Read("string", event.stringParameter);
        e.Read("float", event.floatParameter);
        e.Read("int", event.intParameter);
        AddEvent(std::move(event));
    }
}

}  // namespace zr
