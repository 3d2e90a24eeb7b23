// The fixed step of the physics world: bring Bullet up to date, apply queued moves and drag,
// step, write the poses back to the transforms, then report contacts.
#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr::physics_detail {

void WorldImpl::Step(float dt) {
    if (dt <= 0) return;
    RefreshLayers();  // layers change without telling anyone
    Sync();
    ApplyMoves();
    ApplyDrag(dt);
    const std::vector<FastBody> fast = FastBodies();
    world->stepSimulation(dt, 0);  // exactly one step of dt, no interpolation
    ClampFastBodies(fast);
    WriteBack();
    ReportContacts();
}

// Bullet sweeps fast bodies only when their shape is convex, and ours are compounds: a
// continuous body is swept here instead, as a sphere of half its bounding radius from where the
// step began to where it ended, and stopped where it first touched something it collides with,
// so the next step meets the contact instead of passing through a thin wall.
namespace {

struct SweepFilter : btCollisionWorld::ClosestConvexResultCallback {
    SweepFilter(const btVector3& from, const btVector3& to, const WorldImpl& impl, const BodyRecord& body)
        : ClosestConvexResultCallback(from, to), _impl(impl), _body(body) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
        auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (_impl.OwnerOf(other) == &_body || !other->hasContactResponse()) return false;
        btBroadphaseProxy* own = _body.body->getBroadphaseHandle();
        return _impl.filter->needBroadphaseCollision(proxy, own);
    }
    const WorldImpl& _impl;
    const BodyRecord& _body;
};

}  // namespace

std::vector<WorldImpl::FastBody> WorldImpl::FastBodies() const {
    std::vector<FastBody> fast;
    for (auto& body : bodies)
        if (body->inWorld && body->body->getCcdMotionThreshold() > 0 && !body->rigidbody->isKinematic())
            fast.push_back({body.get(), body->body->getWorldTransform().getOrigin()});
    return fast;
}

void WorldImpl::ClampFastBodies(const std::vector<FastBody>& fast) {
    for (const FastBody& f : fast) {
        btRigidBody& b = *f.body->body;
        btTransform pose = b.getWorldTransform();
        const btVector3 to = pose.getOrigin();
        const btScalar threshold = b.getCcdMotionThreshold();
        if ((to - f.from).length2() <= threshold * threshold) continue;
        btSphereShape sphere(b.getCcdSweptSphereRadius());
        SweepFilter hit(f.from, to, *this, *f.body);
        hit.m_collisionFilterGroup = b.getBroadphaseHandle()->m_collisionFilterGroup;
        hit.m_collisionFilterMask = b.getBroadphaseHandle()->m_collisionFilterMask;
        world->convexSweepTest(&sphere, btTransform(pose.getRotation(), f.from), pose, hit);
        if (!hit.hasHit() || hit.m_closestHitFraction >= 1) continue;
        pose.setOrigin(f.from.lerp(to, hit.m_closestHitFraction));
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        world->updateSingleAabb(&b);
    }
}

void WorldImpl::ApplyMoves() {
    for (auto& body : bodies) {
        if (!body->hasMovePosition && !body->hasMoveRotation) continue;
        if (!body->inWorld) {
            body->hasMovePosition = body->hasMoveRotation = false;
            continue;
        }
        btRigidBody& b = *body->body;
        btTransform objectPose = ObjectPose(*body, b.getWorldTransform());
        if (body->hasMovePosition) objectPose.setOrigin(ToBt(body->movePosition));
        if (body->hasMoveRotation) objectPose.setRotation(ToBt(body->moveRotation));
        const btTransform pose = BodyPose(*body, objectPose);
        b.setWorldTransform(pose);
        // A kinematic body keeps its old interpolation pose, so Bullet derives the velocity
        // that pushes what it meets; a dynamic body is simply placed.
        if (!body->rigidbody->isKinematic()) {
            b.setInterpolationWorldTransform(pose);
            b.activate(true);
        }
        world->updateSingleAabb(&b);
    }
}

void WorldImpl::ApplyDrag(float dt) {
    for (auto& body : bodies) {
        if (!body->inWorld || body->rigidbody->isKinematic() || !body->body->isActive()) continue;
        btRigidBody& b = *body->body;
        const Rigidbody& rigidbody = *body->rigidbody;
        if (rigidbody.drag() > 0) b.setLinearVelocity(b.getLinearVelocity() / (1 + dt * rigidbody.drag()));
        if (rigidbody.angularDrag() > 0)
            b.setAngularVelocity(b.getAngularVelocity() / (1 + dt * rigidbody.angularDrag()));
    }
}

void WorldImpl::WriteBack() {
    struct Item {
        int depth;
        BodyRecord* body;
    };
    std::vector<Item> items;
    for (auto& body : bodies) {
        if (!body->inWorld) continue;
        bool moves = body->hasMovePosition || body->hasMoveRotation;
        bool simulated = !body->rigidbody->isKinematic() && body->body->isActive();
        if (!moves && !simulated) continue;
        int depth = 0;
        for (const Transform* t = body->rigidbody->transform().parent(); t; t = t->parent()) ++depth;
        items.push_back({depth, body.get()});
    }
    // Parents first, so a child bone's world pose is not spoilt by its parent moving after it.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.depth < b.depth; });
    for (const Item& item : items) {
        const btTransform pose = ObjectPose(*item.body, item.body->body->getWorldTransform());
        item.body->rigidbody->transform().SetPositionAndRotation(ToGlm(pose.getOrigin()),
                                                                 ToGlm(pose.getRotation()));
        item.body->hasMovePosition = item.body->hasMoveRotation = false;
    }
    // What we wrote is what Bullet holds: no resync of these bodies or their compound shapes.
    const std::uint64_t stamp = Transform::LatestChangeStamp();
    for (const Item& item : items) {
        item.body->syncedAt = stamp;
        for (ColliderRecord* child : item.body->children) child->syncedAt = stamp;
    }
}

}  // namespace zr::physics_detail
