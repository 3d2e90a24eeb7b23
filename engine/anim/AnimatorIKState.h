// The IK goals and look-at target one animator layer was given in its last IK pass. The client
// (or a cheap solver) reads them; headless runs only keep them.
#pragma once

#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace zr {

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct AnimatorIKState {
    struct Goal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0;  // 0 to 1
        float rotationWeight = 0;  // 0 to 1
    };
    struct LookAt {
        glm::vec3 position{0.0f};
        float weight = 0, bodyWeight = 0, headWeight = 1, eyesWeight = 0, clampWeight = 0.5f;
    };

    std::array<Goal, 4> goals{};
    LookAt lookAt{};

    Goal& goal(AvatarIKGoal g) { return goals[static_cast<std::size_t>(g)]; }
    const Goal& goal(AvatarIKGoal g) const { return goals[static_cast<std::size_t>(g)]; }
};

}  // namespace zr
