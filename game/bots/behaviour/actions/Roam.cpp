/*
 * Keeps a bot wandering from one mesh point to the next. Each step either lets the present walk go
 * on or draws a new destination, over the map if _anywhere is set and around the bot otherwise.
 */
#include "game/bots/behaviour/actions/Roam.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"
#include "game/bots/BotController.h"
#include "game/bots/behaviour/NavPoints.h"

namespace zr {

void Roam::UpdateInner() {
    BotAction::UpdateInner();
    NavAgent* agent = _botController->NavigationAgent.Get();
    if (!agent) return;
    // Only a complete path is walked to its end; a partial or invalid one is replaced at the next
    // step. The 1 metre limit must stay above the stopping distance of 0.5, or a bot that has
    // stopped would never count as arrived.
    if (agent->hasPath() && agent->pathStatus() == NavMeshPathStatus::PathComplete &&
        agent->remainingDistance() > 1.0f)
        return;
    if (auto point = NextPoint()) {
        agent->stoppingDistance = 0.5f;
        agent->SetDestination(*point);
    }
}

std::optional<glm::vec3> Roam::NextPoint() const {
    const glm::vec3 self = _botController->transform().position();
    const NavWorld* world = _anywhere ? Engine::Current().FindService<NavWorld>() : nullptr;
    if (const NavMesh* mesh = world ? world->navMesh() : nullptr) {
        const glm::vec3 middle = (mesh->boundsMin() + mesh->boundsMax()) * 0.5f;
        // Half the extent on each side of the middle: on a mesh 100 metres wide, a share of 0.6
        // gives a reach of 30, so x is drawn from the central 60 metres.
        const glm::vec3 reach = mesh->boundsSize() * (0.5f * _mapShare);
        const glm::vec3 spot(Random::Range(middle.x - reach.x, middle.x + reach.x), self.y,
                             Random::Range(middle.z - reach.z, middle.z + reach.z));
        // A spot with no mesh within _fromToDistance.to falls through to the draw around the bot.
        if (auto point = navpoints::Nearest(spot, _fromToDistance.to)) return point;
    }
    // Any way round: the direction is a full turn's draw off the bot's own forward axis.
    return navpoints::Away(self, _botController->transform().forward(), 180, _fromToDistance);
}

void Roam::Deserialize(const FieldReader& in) {
    BotAction::Deserialize(in);
    ReadFromTo(in, "_fromToDistance", _fromToDistance);
    in.Read("_anywhere", _anywhere);
    in.Read("_mapShare", _mapShare);
}

}  // namespace zr
