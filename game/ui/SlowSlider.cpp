/*
 * Moves two bars to a value, one at once and one by a routine that each new value restarts, delay
 * included.
 */
#include "game/ui/SlowSlider.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"

namespace zr {

void SlowSlider::Init(float value) {
    for (Slider* bar : {_slow.Get(), _instant.Get()}) {
        if (!bar) continue;
        bar->SetMaxValue(value);
        bar->SetValue(value);
    }
}

void SlowSlider::UpdateValue(float value) {
    StopRoutine(_changing);
    if (_instant) _instant->SetValue(value);
    _changing = StartRoutine(FollowInstant());
}

Routine SlowSlider::FollowInstant() {
    co_await Seconds{_delay};
    if (!_slow || !_instant) co_return;
    // A rise makes the gap negative, so the loop is skipped and the slow bar jumps straight up.
    while (_slow->value() - _instant->value() > Error) {
        // The cap at 1 stops a long frame from overshooting. At speed 3 and a 0.1 s frame, a gap
        // of 100 shrinks to 70.
        const float step = std::clamp(Time::deltaTime() * _changeSpeed, 0.0f, 1.0f);
        _slow->SetValue(_slow->value() + (_instant->value() - _slow->value()) * step);
        co_await Frame{};
    }
    _slow->SetValue(_instant->value());
    Changed.Raise();
}

void SlowSlider::Deserialize(const FieldReader& in) {
    in.Ref("_slow", _slow);
    in.Ref("_instant", _instant);
    in.Read("_changeSpeed", _changeSpeed);
    in.Read("_delay", _delay);
}

}  // namespace zr
