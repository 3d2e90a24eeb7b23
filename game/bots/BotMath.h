// Small vector helpers the bots share: squared distances (ranges are compared squared) and the
// normalisation that gives the zero vector for a vector too short to have a direction.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace zr::botmath {

inline float SqrDistance(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// `v` normalised, or the zero vector when its length is 1e-5 or less.
inline glm::vec3 SafeNormalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

}  // namespace zr::botmath
