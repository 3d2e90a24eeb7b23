/*
 * Passes one engine's physics settings, steps and counts through to the WorldImpl it owns, which
 * holds the Bullet world. The constructor hooks Step to the engine's fixed step, so the simulation
 * advances without further calls. The joint count brings the world up to date first; the collider
 * and body counts read their lists as they stand.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr {

using physics_detail::ToBt;
using physics_detail::ToGlm;

PhysicsWorld::PhysicsWorld(Engine& engine) : _impl(std::make_unique<physics_detail::WorldImpl>()) {
    // The callback uses _impl through this. _fixedStep is declared after _impl, so it is destroyed
    // before it.
    _fixedStep = engine.OnFixedStep().Scoped([this](float seconds) { Step(seconds); });
}

// Defined here because deleting a WorldImpl needs its full type, which the header only forward
// declares.
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(_impl->world->getGravity());
}

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    // Bullet hands the new gravity to every body that follows the world's.
    _impl->world->setGravity(ToBt(gravity));
}

bool PhysicsWorld::queriesHitTriggers() const {
    return _impl->hitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool hit) {
    _impl->hitTriggers = hit;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    auto& rowA = _impl->matrix[static_cast<std::size_t>(a)];
    auto& rowB = _impl->matrix[static_cast<std::size_t>(b)];
    const std::uint32_t bitA = 1u << a, bitB = 1u << b;
    // A set bit means the layers collide. Ignoring 2 and 5 clears bit 5 of row 2 and bit 2 of row
    // 5, so the matrix stays symmetric and one row is enough to test.
    bool ignored = !(rowA & bitB);
    if (ignored == ignore) return;
    if (ignore) {
        rowA &= ~bitB;
        rowB &= ~bitA;
    } else {
        rowA |= bitB;
        rowB |= bitA;
    }
    // Broadphase pairs are cached per object, so every object is rebuilt with the new filter.
    _impl->MarkAllDirty();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return !(_impl->matrix[static_cast<std::size_t>(a)] & (1u << b));
}

void PhysicsWorld::Step(float seconds) {
    _impl->Step(seconds);
}

void PhysicsWorld::SyncTransforms() {
    _impl->Sync();
}

int PhysicsWorld::colliderCount() const {
    return static_cast<int>(_impl->colliders.size());
}
int PhysicsWorld::bodyCount() const {
    return static_cast<int>(_impl->bodies.size());
}
int PhysicsWorld::jointCount() const {
    _impl->Sync();
    return _impl->world->getNumConstraints();
}

}  // namespace zr
