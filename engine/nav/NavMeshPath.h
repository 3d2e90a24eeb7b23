// A path over a navigation mesh: whether it reaches its goal, and its corner points from start to
// end (the straight lines an agent walks between them stay on the mesh).
#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace zr {

enum class NavMeshPathStatus {
    PathComplete = 0,  // reaches the goal
    PathPartial = 1,   // ends at the reachable point nearest the goal
    PathInvalid = 2,   // no path (an end is off the mesh, or no mesh)
};

class NavMeshPath {
public:
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners;

    void Clear() {
        status = NavMeshPathStatus::PathInvalid;
        corners.clear();
    }
    // Length along the corners, metres.
    float Length() const;
};

// Result of a nearest-point or raycast query.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};  // raycast: the wall that stopped the ray, pointing back along it
    float distance = 0.0f;   // from the query point (or along the ray), metres
    bool hit = false;
};

}  // namespace zr
