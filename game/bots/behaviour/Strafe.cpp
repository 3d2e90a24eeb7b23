/*
 * Moves the bot around its target while an action runs. Each step picks a random point on the side
 * away from the target and sends the shared navigation agent there.
 */
#include "game/bots/behaviour/Strafe.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/behaviour/BotTargetController.h"

namespace zr {

void Strafe::UpdateInner() {
    // Resets the update timer; without this call ServeUpdate would run the step every frame once
    // the interval had passed.
    SubAction::UpdateInner();
    NavAgent* agent = _botController->NavigationAgent.Get();
    if (!agent) return;
    // A path whose status is anything but PathComplete is left alone; with no path, or a complete
    // one, a new point is picked.
    if (agent->hasPath() && agent->pathStatus() != NavMeshPathStatus::PathComplete) return;
    if (auto point = FindStrafePoint()) {
        // The agent is shared with the action, and FollowTarget sets 5 metres here by default,
        // which would end a strafe of 2 to 5 metres almost before it began.
        agent->stoppingDistance = 0;
        agent->SetDestination(*point);
    }
}

std::optional<glm::vec3> Strafe::FindStrafePoint() const {
    const glm::vec3 self = _botController->transform().position();
    glm::vec3 away(0.0f);
    if (_targetController->Target)
        if (GameObject* root = _targetController->Target->Transform.Get())
            away = self - root->transform().position();
    // Height is dropped so the offset stays horizontal. With the target at the origin, the bot at
    // (3, 0, 0), an angle of 0 and a distance of 4, the candidate is (7, 0, 0).
    away.y = 0;
    const float angle = glm::radians(Random::Range(-_angle, _angle));
    const glm::vec3 direction = botmath::SafeNormalize(glm::angleAxis(angle, glm::vec3(0, 1, 0)) * away);
    const glm::vec3 candidate = self + direction * Random::Range(_fromToDistance.from, _fromToDistance.to);
    const NavWorld* world = Engine::Current().FindService<NavWorld>();
    const NavMesh* mesh = world ? world->navMesh() : nullptr;
    NavMeshHit hit;
    // Without a mesh, or with no mesh point within the largest strafe distance of the candidate,
    // the agent keeps the destination it had.
    if (!mesh || !mesh->SamplePosition(candidate, _fromToDistance.to, hit)) return std::nullopt;
    return hit.position;
}

void Strafe::Deserialize(const FieldReader& in) {
    SubAction::Deserialize(in);
    ReadFromTo(in, "_fromToDistance", _fromToDistance);
    in.Read("_angle", _angle);
}

}  // namespace zr
