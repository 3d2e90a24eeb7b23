/*
 * Walks the bot to the target's last known position, planning a new path when the agent has none
 * or that position is two metres or more from the current destination.
 */
#include "game/bots/behaviour/actions/Search.h"

#include "engine/assets/FieldReader.h"
#include "engine/nav/NavAgent.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/bots/behaviour/NavPoints.h"

namespace zr {

void Search::UpdateInner() {
    BotAction::UpdateInner();
    NavAgent* agent = _botController->NavigationAgent.Get();
    if (!agent || !_targetController->TargetExists) return;
    const glm::vec3 place = _targetController->LastKnownPosition;
    // Already on the way there (or there): a new plan only for news of another place.
    if (agent->hasPath() && botmath::SqrDistance(place, agent->destination()) < 4.0f) return;
    agent->stoppingDistance = _stopDistance;
    if (agent->SetDestination(place)) return;
    // The remembered place may be one the agent can't path to. A navigation point within 3 metres
    // of it is tried instead, and without one no new destination is set here.
    if (auto near = navpoints::Nearest(place, 3.0f)) agent->SetDestination(*near);
}

void Search::Deserialize(const FieldReader& in) {
    BotAction::Deserialize(in);
    in.Read("_stopDistance", _stopDistance);
}

}  // namespace zr
