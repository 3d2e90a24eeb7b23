// Something an action does while it runs (strafing): it lasts _duration seconds, after which
// the action picks a sub-action anew, and runs its step every _updateInterval seconds.
#pragma once

#include <memory>

#include "game/bots/behaviour/ActionComponent.h"

namespace zr {

class FieldReader;

class SubAction : public ActionComponent {
public:
    // Runs the step at once.
    virtual void Start() { UpdateInner(); }
    virtual void UpdateInner() { _updateTimer = 0; }
    // Both timers back to 0.
    virtual void Stop();

    // Advances the duration timer; true when the duration is over (the action then reselects).
    bool ServeDuration(float dt);
    // Advances the update timer and runs the step when it reaches the interval.
    void ServeUpdate(float dt);

    // Fields: "_duration", "_updateInterval" (seconds).
    void Deserialize(const FieldReader& in) override;

protected:
    float _duration = 2;
    float _updateInterval = 1;
    float _durationTimer = 0;
    float _updateTimer = 0;
};

}  // namespace zr
