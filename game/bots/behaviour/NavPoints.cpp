/*
 * Turns a wish to go somewhere into a reachable spot by snapping it to the navigation mesh;
 * callers get an empty result when nothing is in range.
 */
#include "game/bots/behaviour/NavPoints.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavWorld.h"
#include "game/bots/BotMath.h"

namespace zr::navpoints {

std::optional<glm::vec3> Nearest(const glm::vec3& point, float radius) {
    const NavWorld* world = Engine::Current().FindService<NavWorld>();
    const NavMesh* mesh = world ? world->navMesh() : nullptr;
    NavMeshHit hit;
    if (!mesh || !mesh->SamplePosition(point, radius, hit)) return std::nullopt;
    return hit.position;
}

std::optional<glm::vec3> Away(const glm::vec3& origin, glm::vec3 away, float angle,
                              const Condition::FromTo& distance) {
    away.y = 0;
    const float turn = glm::radians(Random::Range(-angle, angle));
    const glm::vec3 direction = botmath::SafeNormalize(glm::angleAxis(turn, glm::vec3(0, 1, 0)) * away);
    const glm::vec3 candidate = origin + direction * Random::Range(distance.from, distance.to);
    // The snap can shift the result out of the drawn range: with 2 to 5 metres, a draw of 5 may
    // end up to 10 metres from origin.
    return Nearest(candidate, distance.to);
}

}  // namespace zr::navpoints
