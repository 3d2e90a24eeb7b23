/*
 * Scales the element from a resting size remembered in Awake; each frame starts from that size, so
 * the beats do not build up.
 */
#include "game/ui/ScalePulse.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

namespace zr {

void ScalePulse::Awake() {
    _restScale = transform().localScale();
}

void ScalePulse::SetDuration(float seconds) {
    _duration = seconds > 0 ? seconds : 0;
    _phase = 0;
    if (_duration == 0) transform().SetLocalScale(_restScale);
}

void ScalePulse::Update() {
    if (_duration <= 0) return;
    _phase = std::fmod(_phase + Time::deltaTime() / _duration, 1.0f);
    // Phase 0.25 gives beat 0.5 and phase 0.5 the peak of 1: with amplitude 0.08, the scale is
    // multiplied by 1.04 and 1.08.
    const float beat = 0.5f - 0.5f * std::cos(_phase * 6.2831853f);
    transform().SetLocalScale(_restScale * (1.0f + amplitude * beat));
}

void ScalePulse::Deserialize(const FieldReader& in) {
    in.Read("amplitude", amplitude);
    in.Read("duration", _duration);
}

}  // namespace zr
