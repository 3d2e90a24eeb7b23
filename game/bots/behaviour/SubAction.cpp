/*
 * Keeps a sub-action's two timers.
 */
#include "game/bots/behaviour/SubAction.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void SubAction::Stop() {
    _durationTimer = 0;
    _updateTimer = 0;
}

bool SubAction::ServeDuration(float dt) {
    _durationTimer += dt;
    // The timer isn't cleared here, so this stays true until Stop; the action calls Stop when it
    // reselects.
    return _durationTimer >= _duration;
}

void SubAction::ServeUpdate(float dt) {
    _updateTimer += dt;
    if (_updateTimer >= _updateInterval) UpdateInner();
}

void SubAction::Deserialize(const FieldReader& in) {
    in.Read("_duration", _duration);
    in.Read("_updateInterval", _updateInterval);
}

}  // namespace zr
