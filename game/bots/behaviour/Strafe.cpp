/*
 * Keeps a bot shifting about while its action runs: each step asks for a point leading away from
 * the target and hands it to the navigation agent, and if none is found the agent keeps its
 * present course.
 */
#include "game/bots/behaviour/Strafe.h"

#include "engine/assets/FieldReader.h"
#include "engine/nav/NavAgent.h"
#include "game/bots/BotController.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/bots/behaviour/NavPoints.h"

namespace zr {

void Strafe::UpdateInner() {
    SubAction::UpdateInner();
    NavAgent* agent = _botController->NavigationAgent.Get();
    if (!agent) return;
    if (agent->hasPath() && agent->pathStatus() != NavMeshPathStatus::PathComplete) return;
    if (auto point = FindStrafePoint()) {
        // The agent is shared with the actions, which set stopping distances of their own, so it
        // is set again with each destination.
        agent->stoppingDistance = 0;
        agent->SetDestination(*point);
    }
}

std::optional<glm::vec3> Strafe::FindStrafePoint() const {
    const glm::vec3 self = _botController->transform().position();
    glm::vec3 away(0.0f);
    // Target may be one already lost; with no target at all, away stays zero.
    if (_targetController->Target)
        if (GameObject* root = _targetController->Target->Transform.Get())
            away = self - root->transform().position();
    return navpoints::Away(self, away, _angle, _fromToDistance);
}

void Strafe::Deserialize(const FieldReader& in) {
    SubAction::Deserialize(in);
    ReadFromTo(in, "_fromToDistance", _fromToDistance);
    in.Read("_angle", _angle);
}

}  // namespace zr
