// The physics world of one engine: Bullet behind it, colliders and bodies registered by their
// components, stepped once per fixed step after FixedUpdate. Queries go through Physics (the
// static facade); this type holds the per-engine settings. Same inputs in a fresh engine give
// bit-identical results.
#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/physics/PhysicsTypes.h"

namespace zr {

class Collider;
class Rigidbody;
namespace physics_detail {
struct WorldImpl;
}

class PhysicsWorld : public EngineService {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;

    // m/s², default (0, -9.81, 0).
    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);
    // What QueryTriggerInteraction::UseGlobal means; default true.
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // The collision matrix (starts as the table in LayerMask.h). Layers 0..31.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // Advances the simulation by `seconds` (the engine calls this every fixed step).
    void Step(float seconds);
    // Brings every collider and body to its transform now. Queries do this themselves.
    void SyncTransforms();

    // Queries; see Physics for their meaning. `layerMask` selects the layers hit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit, float maxDistance,
                 int layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, RaycastHit* hit,
                    float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    std::vector<Handle<Collider>> OverlapSphere(const glm::vec3& position, float radius, int layerMask,
                                                QueryTriggerInteraction triggers);
    bool CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius, const glm::vec3& direction,
                     RaycastHit* hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers);
    std::vector<Penetration> CapsulePenetrations(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                                 int layerMask, QueryTriggerInteraction triggers);

    // Number of colliders and bodies registered, and of joints holding now (for tests and
    // diagnostics).
    int colliderCount() const;
    int bodyCount() const;
    int jointCount() const;

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;
    physics_detail::WorldImpl& impl() { return *_impl; }

    std::unique_ptr<physics_detail::WorldImpl> _impl;
    Subscription _fixedStep;
};

}  // namespace zr
