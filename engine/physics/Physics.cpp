/*
 * Forwards the static physics calls to the PhysicsWorld service of the current engine. Each call
 * goes through World(), which finds the service on first use and then reuses the pointer until a
 * registered reset clears it. Casts that report a hit pass its address on, while the yes-or-no
 * forms pass null. Line casts are turned into rays here; the remaining functions hand their
 * arguments over unchanged.
 */
#include "engine/physics/Physics.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/StaticState.h"
#include "engine/physics/PhysicsWorld.h"

namespace zr {
namespace {

// Looking the service up by type costs more than a short ray; keep it until the engine goes.
PhysicsWorld* cachedWorld = nullptr;

PhysicsWorld& World() {
    if (!cachedWorld) {
        // A static initialiser runs once, so the reset is registered a single time even though the
        // lookup below repeats after each reset.
        static const bool registered = [] {
            StaticState::Register([] { cachedWorld = nullptr; });
            return true;
        }();
        (void)registered;
        cachedWorld = &Engine::Current().Service<PhysicsWorld>();
    }
    return *cachedWorld;
}

}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // `hit` is written only when something is hit; after a false result it still holds its earlier
    // contents.
    return World().Raycast(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // With null the world skips filling in a RaycastHit, but the search and its result are the
    // same.
    return World().Raycast(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction triggers) {
    // The unnormalised delta will do, since the world normalises directions. From (0,0,0) to
    // (3,0,4) the length is 5 and the ray runs along (0.6,0,0.8). Equal end points give a zero
    // direction, which returns false.
    glm::vec3 delta = end - start;
    return World().Raycast(start, delta, &hit, glm::length(delta), layerMask, triggers);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask,
                       QueryTriggerInteraction triggers) {
    glm::vec3 delta = end - start;
    return World().Raycast(start, delta, nullptr, glm::length(delta), layerMask, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // A radius that is not above zero returns false.
    return World().SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Handle<Collider>> Physics::OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                                     QueryTriggerInteraction triggers) {
    return World().OverlapSphere(position, radius, layerMask, triggers);
}

bool Physics::CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                          const glm::vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
    // The ray starts at the midpoint of the two points, and `hit.distance` is the travel from
    // there.
    return World().CapsuleCast(point1, point2, radius, direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<Penetration> Physics::CapsulePenetrations(const glm::vec3& point1, const glm::vec3& point2,
                                                      float radius, int layerMask,
                                                      QueryTriggerInteraction triggers) {
    // Bare touching at zero depth is left out here, whereas OverlapSphere counts it.
    return World().CapsulePenetrations(point1, point2, radius, layerMask, triggers);
}

glm::vec3 Physics::gravity() {
    return World().gravity();
}
void Physics::SetGravity(const glm::vec3& gravity) {
    World().SetGravity(gravity);
}
bool Physics::queriesHitTriggers() {
    return World().queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool hit) {
    // Affects queries that leave `triggers` at UseGlobal, the default.
    World().SetQueriesHitTriggers(hit);
}
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    World().IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return World().GetIgnoreLayerCollision(a, b);
}
void Physics::SyncTransforms() {
    World().SyncTransforms();
}

}  // namespace zr
