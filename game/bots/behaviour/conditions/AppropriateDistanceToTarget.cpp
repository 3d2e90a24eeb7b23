/*
 * Compares the squared distance to the target with a squared minimum and passes the result to
 * Draw. Deserialize must come before Init, which squares the value it read.
 */
#include "game/bots/behaviour/conditions/AppropriateDistanceToTarget.h"

#include "engine/assets/FieldReader.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/behaviour/BotTargetController.h"

namespace zr {

void AppropriateDistanceToTarget::Init(BotController& botController,
                                       BotBehaviourController& behaviourController,
                                       BotTargetController& targetController, BotAction& action) {
    Condition::Init(botController, behaviourController, targetController, action);
    _minDistanceSqr = _minDistance * _minDistance;
}

float AppropriateDistanceToTarget::Probability() {
    bool holds = false;
    // A missing target or a target without a root leaves holds false.
    if (_targetController->TargetExists && _targetController->Target) {
        // The comparison is strict: at the default 10 m, a target exactly 10 m away gives 100 >
        // 100 and does not hold.
        if (GameObject* root = _targetController->Target->Transform.Get())
            holds = botmath::SqrDistance(root->transform().position(),
                                         _botController->transform().position()) > _minDistanceSqr;
    }
    return Draw(holds);
}

void AppropriateDistanceToTarget::Deserialize(const FieldReader& in) {
    Condition::Deserialize(in);
    in.Read("_minDistance", _minDistance);
}

}  // namespace zr
