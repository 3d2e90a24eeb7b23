/*
 * Measures game time against the action's own start and stop times.
 */
#include "game/bots/behaviour/conditions/ActionRested.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "game/bots/behaviour/BotAction.h"
#include "game/bots/behaviour/BotBehaviourController.h"

namespace zr {

float ActionRested::Probability() {
    const float now = Time::time();
    bool holds;
    // With the defaults, an action stopped at 20 s holds again from 26 s; a negative stoppedAt
    // skips the rest.
    if (_behaviourController->currentAction() == _action)
        holds = now - _action->startedAt < _maxSeconds;
    else
        holds = _action->stoppedAt < 0 || now - _action->stoppedAt >= _restSeconds;
    return Draw(holds);
}

void ActionRested::Deserialize(const FieldReader& in) {
    Condition::Deserialize(in);
    in.Read("_maxSeconds", _maxSeconds);
    in.Read("_restSeconds", _restSeconds);
}

}  // namespace zr
