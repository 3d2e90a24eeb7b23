/*
 * Moves a float from a start value to _to by writing eased steps through a setter. To creates the
 * tween and Play registers it with the TweenRunner, unless a sequence owns it; Advance then adds
 * time until it reports the end, and the caller answers with Finish. Begin runs lazily, before the
 * first step or jump to the end.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/tween/TweenRunner.h"

namespace zr {

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.0f - t);
        // The two halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        // Overshoots before settling: t = 0.5 gives about 1.088, so setters must accept values
        // beyond the end value.
        case Ease::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1;
            float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

std::shared_ptr<Tween> Tween::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                                 float duration) {
    std::shared_ptr<Tween> tween(new Tween());
    tween->_getter = std::move(getter);
    tween->_setter = std::move(setter);
    tween->_to = end;
    tween->_duration = std::max(duration, 0.0f);
    tween->Play();
    return tween;
}

void Tween::Play() {
    if (!IsActive() || _playing) return;
    _playing = true;
    // shared_from_this needs a tween owned by a shared_ptr, which the factory functions provide.
    if (!_nested) Engine::Current().Service<TweenRunner>().Add(shared_from_this());
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    // Completing writes the end value and fires the completion callback; a plain kill leaves the
    // value where it is and fires nothing.
    if (complete) {
        ApplyEnd();
        Finish();
    }
    _killed = true;
    _playing = false;
    KillChildren();
}

void Tween::Begin() {
    _begun = true;
    // Read here rather than in To, so changes made to the value before the first step are
    // respected.
    _from = _getter ? _getter() : 0.0f;
}

void Tween::ApplyEnd() {
    if (!_begun) Begin();
    if (_setter) _setter(_to);
}

bool Tween::Advance(float dt) {
    if (!_begun) Begin();
    _elapsed += dt;
    // A zero duration jumps straight to the end instead of dividing by zero.
    float t = _duration <= 0 ? 1.0f : std::min(_elapsed / _duration, 1.0f);
    // From 2 to 10 over 4 seconds with OutQuad, 1 second in: t = 0.25 eases to 0.4375, so 5.5 is
    // written.
    if (_setter) _setter(_from + (_to - _from) * Evaluate(_ease, t));
    return t >= 1.0f;
}

void Tween::Finish() {
    if (_completed) return;
    // Set before the callback runs, so the callback sees a completed tween and a repeated Finish
    // does nothing.
    _completed = true;
    _playing = false;
    if (_onComplete) _onComplete();
}

}  // namespace zr
