// Rotations as the look and the recoil speak of them: Euler degrees (x pitch, up negative;
// y yaw; z roll), applied roll, then pitch, then yaw, like the engine's transforms.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace zr {

inline glm::quat EulerRotation(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

// The inverse of EulerRotation, each angle in (-180, 180].
inline glm::vec3 SignedEulerAngles(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(q);
    const float pitch = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    const float yaw = std::atan2(m[2][0], m[2][2]);
    const float roll = std::atan2(m[0][1], m[1][1]);
    return glm::degrees(glm::vec3(pitch, yaw, roll));
}

}  // namespace zr
