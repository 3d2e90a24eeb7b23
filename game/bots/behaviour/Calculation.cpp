/*
 * Gives perception rules their context and a timer. Init stores plain pointers, so everything
 * passed to it must outlive the calculation's use.
 */
#include "game/bots/behaviour/Calculation.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void Calculation::Init(BotsManager& botsManager, BotController& botController,
                       BotBehaviourController& behaviourController, BotTargetController& targetController,
                       const BotBehaviourConfig& behaviourConfig) {
    _botsManager = &botsManager;
    _botController = &botController;
    _behaviourController = &behaviourController;
    _targetController = &targetController;
    _behaviourConfig = &behaviourConfig;
}

void Calculation::Step(float dt) {
    _timer += dt;
    if (_timer < _updateInterval) return;
    // The overshoot is dropped, so a step runs at most once per call: with an interval of 0.25 and
    // frames of 0.1 it runs on the third frame, at 0.3, and counts from 0 again.
    _timer = 0;
    UpdateInner();
}

void Calculation::Deserialize(const FieldReader& in) {
    in.Read("_updateInterval", _updateInterval);
}

}  // namespace zr
