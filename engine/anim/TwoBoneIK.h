// Bends a limb of two bones (upper arm, forearm, hand) so its end reaches a target: the elbow
// bends in the plane the limb already bends in, the limb's lengths never change, and a target
// out of reach straightens the limb towards it. `weight` (0..1) blends from the current pose.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace zr {

class Transform;

struct TwoBoneIK {
    // Poses `upper` and `lower` (and turns `end` towards `rotation` by `rotationWeight`).
    static void Solve(Transform& upper, Transform& lower, Transform& end, const glm::vec3& target,
                      const glm::quat& rotation, float positionWeight, float rotationWeight);
};

}  // namespace zr
