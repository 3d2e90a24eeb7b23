/*
 * Adds up the time a target has been out of sight and resets the target once ForgetTargetTime is
 * reached. Both a sighting and the target controller's Set event put the count back to zero, so a
 * new target gets the full time.
 */
#include "game/bots/behaviour/calculations/ForgetTarget.h"

#include "game/bots/behaviour/BotBehaviourConfig.h"
#include "game/bots/behaviour/BotTargetController.h"

namespace zr {

void ForgetTarget::Init(BotsManager& botsManager, BotController& botController,
                        BotBehaviourController& behaviourController, BotTargetController& targetController,
                        const BotBehaviourConfig& behaviourConfig) {
    Calculation::Init(botsManager, botController, behaviourController, targetController, behaviourConfig);
    // The handler captures this, so the subscription must not outlive the calculation; Dispose
    // ends it.
    _set.value = targetController.Set.Scoped([this] { _forgetTimer = 0; });
}

void ForgetTarget::Dispose() {
    _set.value.Reset();
}

void ForgetTarget::UpdateInner() {
    if (_targetController->TargetIsVisible) {
        _forgetTimer = 0;
        return;
    }
    // Counted in configured intervals, not elapsed time, as the memory is tuned that way.
    _forgetTimer += _updateInterval;
    // With an interval of 0.5 and a ForgetTargetTime of 5, the tenth unseen update in a row drops
    // the target.
    if (_forgetTimer < _behaviourConfig->ForgetTargetTime) return;
    _forgetTimer = 0;
    if (_targetController->TargetExists) _targetController->ResetTarget();
}

}  // namespace zr
