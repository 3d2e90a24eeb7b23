// A bar in two parts: the instant part jumps to a new value, and the slow part catches up after
// a delay, sliding down towards it (losses show as a trailing strip) or jumping up at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/RoutineScheduler.h"

namespace zr {

class FieldReader;
class Slider;

class SlowSlider : public Component {
public:
    static constexpr float Error = 1.0f;  // bar units: closer than this counts as caught up

    // Raised when the slow part has caught up with the instant one.
    Event<> Changed;

    // Both parts full at `value` (which is also their maximum).
    void Init(float value);
    // The instant part shows `value` now; the slow part follows `_delay` seconds later.
    void UpdateValue(float value);

    float delay() const { return _delay; }

    void Deserialize(const FieldReader& in);

private:
    Routine FollowInstant();

    Handle<Slider> _slow;
    Handle<Slider> _instant;
    float _changeSpeed = 3.0f;  // fraction of the gap closed per second
    float _delay = 0.5f;        // seconds of game time
    RoutineHandle _changing;
};

}  // namespace zr
