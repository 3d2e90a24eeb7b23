#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace zr {
namespace {

constexpr int kSlideIterations = 3;
constexpr float kMinMove = 1e-5f;

glm::vec3 Horizontal(const glm::vec3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

CharacterController::CharacterController()
    : collisionMask((1 << Layers::Default) | (1 << Layers::Water) | (1 << Layers::Ground) | (1 << Layers::Bot)) {}

void CharacterController::Deserialize(const FieldReader& in) {
    CapsuleCollider::Deserialize(in);
    in.Read("slopeLimit", slopeLimit);
    in.Read("stepOffset", stepOffset);
    in.Read("skinWidth", skinWidth);
    LayerMask::Read(in, "collisionMask", collisionMask);
}

CharacterController::Capsule CharacterController::At(const glm::vec3& position) const {
    const glm::vec3 scale = transform().lossyScale();
    const float r = radius() * std::max(std::abs(scale.x), std::abs(scale.z));
    const float half = std::max(height() * std::abs(scale.y) * 0.5f - r, 0.0f);
    const glm::vec3 centre = position + transform().rotation() * (center() * scale);
    return {centre - glm::vec3(0, half, 0), centre + glm::vec3(0, half, 0), r};
}

bool CharacterController::IsWalkable(const glm::vec3& normal) const {
    return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

glm::vec3 CharacterController::Sweep(glm::vec3& position, const glm::vec3& motion, glm::vec3* point) const {
    const float distance = glm::length(motion);
    if (distance < kMinMove) return glm::vec3(0.0f);
    const glm::vec3 direction = motion / distance;
    const Capsule c = At(position);
    RaycastHit hit;
    // The swept capsule is a skin thinner, so the capsule proper never starts inside what it
    // rests against.
    const float r = std::max(c.radius - skinWidth, 1e-3f);
    if (!Physics::CapsuleCast(c.bottom, c.top, r, direction, hit, distance + skinWidth, collisionMask,
                              QueryTriggerInteraction::Ignore)) {
        position += motion;
        return glm::vec3(0.0f);
    }
    position += direction * std::max(hit.distance - skinWidth, 0.0f);
    if (point) *point = hit.point;
    return hit.normal;
}

void CharacterController::SlideHorizontally(glm::vec3& position, glm::vec3 motion) {
    for (int i = 0; i < kSlideIterations && glm::length(motion) > kMinMove; ++i) {
        const glm::vec3 before = position;
        const glm::vec3 normal = Sweep(position, motion);
        if (normal == glm::vec3(0.0f)) return;
        _flags |= normal.y < -0.5f ? Above : Sides;
        motion -= position - before;
        // What is left runs along the wall, flat: a wall does not lift the capsule.
        glm::vec3 wall = Horizontal(normal);
        const float length = glm::length(wall);
        if (length < 1e-4f) return;
        wall /= length;
        motion = Horizontal(motion - wall * glm::dot(motion, wall));
    }
}

void CharacterController::Depenetrate(glm::vec3& position) const {
    for (int i = 0; i < 4; ++i) {
        const Capsule c = At(position);
        auto found = Physics::CapsulePenetrations(c.bottom, c.top, c.radius - skinWidth * 0.5f, collisionMask,
                                                  QueryTriggerInteraction::Ignore);
        if (found.empty()) return;
        glm::vec3 push(0.0f);
        for (const Penetration& p : found) push += p.direction * (p.depth + skinWidth * 0.5f);
        position += push;
    }
}

int CharacterController::Move(const glm::vec3& motion) {
    _flags = None;
    glm::vec3 position = transform().position();
    const glm::vec3 start = position;
    Depenetrate(position);

    const glm::vec3 across = Horizontal(motion);
    const float down = std::max(-motion.y, 0.0f);
    const float up = std::max(motion.y, 0.0f);
    const bool moving = glm::length(across) > kMinMove;
    const bool wasGrounded = _grounded;

    // Up by the step height (or the jump), across, then down again by as much plus the fall,
    // so a step is climbed and a grounded capsule follows the ground down.
    float climb = 0;
    if (up > 0) {
        const glm::vec3 before = position;
        if (Sweep(position, {0, up, 0}).y < -0.5f) _flags |= Above;
        climb = position.y - before.y - up;  // below 0 when a ceiling stopped the rise
    } else if (moving && wasGrounded) {
        const glm::vec3 before = position;
        Sweep(position, {0, stepOffset, 0});
        climb = position.y - before.y;
    }
    if (moving) SlideHorizontally(position, across);
    const float snap = wasGrounded && up == 0 ? stepOffset : 0.0f;
    const float drop = std::max(climb, 0.0f) + down + snap;

    _grounded = false;
    if (drop > kMinMove) {
        const glm::vec3 before = position;
        glm::vec3 touched(0.0f);
        const glm::vec3 normal = Sweep(position, {0, -drop, 0}, &touched);
        const bool hit = normal != glm::vec3(0.0f);
        // Landing on the rim of a step just climbed stands on it: the next moves carry the
        // capsule over the step instead of sliding back off its edge.
        const float rise = touched.y - start.y;
        const bool onStepRim = hit && climb > 0 && rise > 1e-3f && rise <= stepOffset + 1e-3f;
        if (hit && (IsWalkable(normal) || onStepRim)) {
            _grounded = true;
            _groundNormal = IsWalkable(normal) ? normal : glm::vec3(0, 1, 0);
            _flags |= Below;
        } else if (hit) {
            // Too steep to stand on (a slope, or the rim of a box under the capsule's edge):
            // the rest of the fall slides down along it.
            _flags |= Sides;
            const glm::vec3 rest(0, -(drop - (before.y - position.y)), 0);
            Sweep(position, rest - normal * glm::dot(rest, normal));
        } else if (snap > 0) {
            // Nothing within a step below: walked off a ledge, so only the real fall applies.
            position = before - glm::vec3(0, std::max(climb, 0.0f) + down, 0);
        }
    }
    transform().SetPosition(position);
    const float dt = Time::deltaTime();
    _velocity = dt > 0 ? (position - start) / dt : glm::vec3(0.0f);
    return _flags;
}

}  // namespace zr
