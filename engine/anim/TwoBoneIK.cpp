/*
 * Solves the limb with the law of cosines: it finds the joint angles that put the end at the
 * wanted distance, applies them in the plane of the bend, then swings the whole limb to the
 * target's direction. The joint step sets distance only, so the swing must follow it.
 */
#include "engine/anim/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"

namespace zr {
namespace {

constexpr float kEpsilon = 1e-4f;

float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float la = glm::length(a), lb = glm::length(b);
    if (la < kEpsilon || lb < kEpsilon) return 0;
    return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

// A unit axis normal to both, or a sideways fallback when they are parallel.
glm::vec3 Normal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& fallback) {
    glm::vec3 n = glm::cross(a, b);
    if (glm::length(n) < kEpsilon) n = glm::cross(a, fallback);
    if (glm::length(n) < kEpsilon) n = glm::cross(a, glm::vec3(0, 0, 1));
    if (glm::length(n) < kEpsilon) n = glm::cross(a, glm::vec3(1, 0, 0));
    return glm::normalize(n);
}

void RotateWorld(Transform& t, float angle, const glm::vec3& axis) {
    if (std::abs(angle) < 1e-6f) return;
    t.SetRotation(glm::normalize(glm::angleAxis(angle, axis) * t.rotation()));
}

}  // namespace

void TwoBoneIK::Solve(Transform& upper, Transform& lower, Transform& end, const glm::vec3& target,
                      const glm::quat& rotation, float positionWeight, float rotationWeight) {
    positionWeight = std::clamp(positionWeight, 0.0f, 1.0f);
    rotationWeight = std::clamp(rotationWeight, 0.0f, 1.0f);
    if (positionWeight > 0) {
        const glm::vec3 a = upper.position(), b = lower.position(), c = end.position();
        const glm::vec3 t = c + (target - c) * positionWeight;
        const float lab = glm::length(b - a), lcb = glm::length(c - b);
        // The distance stays just short of the limb's full length, so a far target leaves it
        // almost straight. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp requires.
        const float lat = std::clamp(glm::length(t - a), kEpsilon, std::max(lab + lcb - kEpsilon, kEpsilon));
        // The angles at the shoulder and the elbow now, and the ones that put the hand at `lat`.
        const float shoulderNow = AngleBetween(c - a, b - a);
        const float elbowNow = AngleBetween(a - b, c - b);
        const float shoulder = std::acos(std::clamp((lcb * lcb - lab * lab - lat * lat) / (-2 * lab * lat), -1.0f, 1.0f));
        // With both bones 1 long and `lat` 1, the cosine is (1 - 1 - 1) / -2 = 0.5, so the elbow
        // closes to 60 degrees. The clamp absorbs rounding that would make acos return NaN.
        const float elbow = std::acos(std::clamp((lat * lat - lab * lab - lcb * lcb) / (-2 * lab * lcb), -1.0f, 1.0f));
        // Both interior angles grow when turned positively about this axis, so one axis serves
        // both joints.
        const glm::vec3 bend = Normal(c - a, b - a, upper.right());
        RotateWorld(upper, shoulder - shoulderNow, bend);
        RotateWorld(lower, elbow - elbowNow, bend);
        // Then swing the whole limb onto the target.
        const glm::vec3 reach = end.position() - a;
        RotateWorld(upper, AngleBetween(reach, t - a), Normal(reach, t - a, bend));
    }
    if (rotationWeight > 0) end.SetRotation(glm::slerp(end.rotation(), rotation, rotationWeight));
}

}  // namespace zr
