// A half-line: an origin and a unit direction, as cameras make them for picking and aiming.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace zr {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    // The direction is normalised; a zero direction stays zero.
    Ray(const glm::vec3& from, const glm::vec3& towards) : origin(from) {
        float length = glm::length(towards);
        direction = length > 0 ? towards / length : glm::vec3(0.0f);
    }
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace zr
