// Points of the navigation mesh a bot may walk to, found around it: the nearest mesh point to a
// spot, and a point a random distance away from something, turned by a random angle.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "game/bots/behaviour/Condition.h"

namespace zr::navpoints {

// The mesh point nearest `point` within `radius` metres; nothing without a mesh or a point.
std::optional<glm::vec3> Nearest(const glm::vec3& point, float radius);

// From `origin`, the direction `away` (flattened) turned about the vertical by a draw in
// [-angle, angle] degrees, times a draw in [distance.from, distance.to] metres, then the mesh
// point nearest that within distance.to. The angle is drawn first, then the distance.
std::optional<glm::vec3> Away(const glm::vec3& origin, glm::vec3 away, float angle,
                              const Condition::FromTo& distance);

}  // namespace zr::navpoints
