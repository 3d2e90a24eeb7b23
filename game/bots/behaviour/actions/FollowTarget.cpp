/*
 * Keeps the navigation agent heading for the target's current position. It reads Target without
 * checking TargetExists, so after a reset the bot still walks to the last target.
 */
#include "game/bots/behaviour/actions/FollowTarget.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/behaviour/BotTargetController.h"

namespace zr {

void FollowTarget::Init(BotController& botController, BotBehaviourController& behaviourController,
                        BotTargetController& targetController, const BotBehaviourConfig& behaviourConfig) {
    BotAction::Init(botController, behaviourController, targetController, behaviourConfig);
    // Computed here because _stopDistance is final only after Deserialize; squared, it can be
    // compared without a square root.
    _stopSqrDistance = _stopDistance * _stopDistance;
}

void FollowTarget::UpdateInner() {
    BotAction::UpdateInner();
    NavAgent* agent = _botController->NavigationAgent.Get();
    GameObject* target = _targetController->Target ? _targetController->Target->Transform.Get() : nullptr;
    if (!agent || !target) return;
    agent->stoppingDistance = _stopDistance;
    const glm::vec3 goal = target->transform().position();
    // Compares with the agent's destination, not the bot's position. With 5 metres, a target 3
    // metres from the destination gives 9 < 25 and keeps the path; at 6 metres, 36 plans a new
    // one.
    if (botmath::SqrDistance(goal, agent->destination()) < _stopSqrDistance) return;
    if (agent->SetDestination(goal)) return;
    // When the exact position is refused, the agent is sent to a mesh point within _stopDistance
    // of it, if there is one.
    const NavWorld* world = Engine::Current().FindService<NavWorld>();
    NavMeshHit hit;
    if (world && world->navMesh() && world->navMesh()->SamplePosition(goal, _stopDistance, hit))
        agent->SetDestination(hit.position);
}

void FollowTarget::Deserialize(const FieldReader& in) {
    BotAction::Deserialize(in);
    in.Read("_stopDistance", _stopDistance);
}

}  // namespace zr
