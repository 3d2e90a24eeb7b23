// Small value types shared by physics queries, bodies and contact reports.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace zr {

class Collider;
class Rigidbody;

// Whether a query sees trigger colliders: as the engine's setting says, never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// How AddForce reads its vector: a force (N) or acceleration (m/s²) over the next step, or an
// impulse (N·s) or velocity change (m/s) at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Discrete tests only where a body ends each step; Continuous also sweeps fast bodies so a small
// grenade does not pass through a thin wall.
enum class CollisionDetectionMode { Discrete, Continuous };

struct RaycastHit {
    Handle<Collider> collider;
    Handle<GameObject> gameObject;
    Handle<Rigidbody> rigidbody;  // the body the collider belongs to, if any
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit surface normal facing the query
    float distance = 0.0f;   // metres from the origin along the direction
    int triangleIndex = -1;  // for mesh colliders

    Transform* transform() const {
        GameObject* object = gameObject.Get();
        return object ? &object->transform() : nullptr;
    }
};

// How far a query shape sinks into a collider, and which way gets it out.
struct Penetration {
    Handle<Collider> collider;
    glm::vec3 direction{0.0f};  // unit, pushing the query shape out of the collider
    float depth = 0.0f;         // metres
};

// What a receiver learns about a contact: the other side and the first contact point.
struct Collision {
    Handle<Collider> collider;
    Handle<GameObject> gameObject;
    Handle<Rigidbody> rigidbody;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};            // pointing from the other side towards the receiver
    glm::vec3 relativeVelocity{0.0f};  // receiver's velocity minus the other's, m/s
};

}  // namespace zr
