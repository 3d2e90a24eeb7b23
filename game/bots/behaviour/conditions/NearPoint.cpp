/*
 * Compares the bot's squared distance from its spawn point with a squared radius. Init does the
 * squaring, so it must run after Deserialize.
 */
#include "game/bots/behaviour/conditions/NearPoint.h"

#include "engine/assets/FieldReader.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"

namespace zr {

void NearPoint::Init(BotController& botController, BotBehaviourController& behaviourController,
                     BotTargetController& targetController, BotAction& action) {
    Condition::Init(botController, behaviourController, targetController, action);
    _sqrRadius = _radius * _radius;
}

float NearPoint::Probability() {
    GameObject* point = _botController->SpawnPoint.Get();
    // No spawn point means not near. The edge is outside: at radius 3, a bot exactly 3 m away
    // gives 9 < 9, which is false.
    return Draw(point && botmath::SqrDistance(point->transform().position(),
                                              _botController->transform().position()) < _sqrRadius);
}

void NearPoint::Deserialize(const FieldReader& in) {
    Condition::Deserialize(in);
    in.Read("_radius", _radius);
}

}  // namespace zr
