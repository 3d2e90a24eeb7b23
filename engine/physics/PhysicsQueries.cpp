// The queries of PhysicsWorld: rays, sphere sweeps and sphere overlaps against the colliders of
// chosen layers. A query asks only whether a collider's layer is in its mask (an object's own
// collision mask is for the simulation; Bullet's default test would apply it too, so a hit box
// that collides with nothing could never be shot). Layers and trigger flags are read from the
// colliders at query time, so a layer changed this frame already counts; compound bodies are
// filtered child by child. Hits at the same distance (two bots on one spawn point) go to the
// collider that joined the world first, and lists come in that order, so no answer depends on
// the shape of Bullet's broadphase tree.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr {

using physics_detail::kBodyObject;
using physics_detail::kColliderObject;
using physics_detail::ToBt;
using physics_detail::ToGlm;
using physics_detail::WorldImpl;

namespace {

// Rays are cut at this length (metres) so hit fractions keep their precision.
constexpr float kMaxQueryDistance = 10000.0f;
// Length of the first piece of a long ray, and how far each piece reaches back into the last.
constexpr float kFirstPiece = 16.0f;
constexpr float kPieceOverlap = 0.01f;

struct QueryFilter {
    const WorldImpl* impl;
    int layerMask;
    bool triggers;

    // A first look at a whole object; a body's children are checked one by one later.
    bool Object(const btBroadphaseProxy* proxy) const {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object->getUserIndex() == kBodyObject) return true;
        if (object->getUserIndex() != kColliderObject) return false;
        return impl->Accepts(
            *static_cast<const physics_detail::ColliderRecord*>(object->getUserPointer())->collider,
            layerMask, triggers);
    }
    // The collider a hit means, or null when the filter rejects it.
    Collider* Hit(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) const {
        int child = info ? info->m_triangleIndex : -1;
        Collider* collider = impl->Resolve(object, child);
        return collider && impl->Accepts(*collider, layerMask, triggers) ? collider : nullptr;
    }
};

struct Candidate {
    Collider* collider = nullptr;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    int triangle = -1;
    std::uint64_t order = 0;  // when the collider joined the world
};

bool Nearer(const Candidate& a, const Candidate& b) {
    return a.fraction < b.fraction || (a.fraction == b.fraction && a.order < b.order);
}

// Bullet hands on only hits strictly nearer than the closest fraction so far; one step above
// the best lets an equal one through to the tie-break.
btScalar JustAbove(btScalar fraction) {
    return std::nextafter(fraction, btScalar(2));
}

int TriangleOf(const btCollisionObject* object, const btCollisionWorld::LocalShapeInfo* info) {
    return object->getUserIndex() == kColliderObject && info ? info->m_triangleIndex : -1;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(QueryFilter f, bool all) : filter(f), collectAll(all) {
        // This caster sees boxes with sharp edges; the GJK one rounds them by the shape margin.
        m_flags = btTriangleRaycastCallback::kF_UseSubSimplexConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Object(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* collider = filter.Hit(r.m_collisionObject, r.m_localShapeInfo);
        if (!collider) return m_closestHitFraction;
        Candidate c;
        c.collider = collider;
        c.fraction = r.m_hitFraction;
        c.normal = normalInWorldSpace
                       ? r.m_hitNormalLocal
                       : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        c.triangle = TriangleOf(r.m_collisionObject, r.m_localShapeInfo);
        c.order = WorldImpl::OrderOf(*collider);
        if (collectAll) {
            m_collisionObject = r.m_collisionObject;
            hits.push_back(c);
            return m_closestHitFraction;  // stays 1: every hit along the ray is wanted
        }
        if (best.collider && !Nearer(c, best)) return m_closestHitFraction;
        best = c;
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = JustAbove(c.fraction);
        return m_closestHitFraction;
    }

    QueryFilter filter;
    bool collectAll;
    Candidate best;
    std::vector<Candidate> hits;
};

// The loop of btCollisionWorld::rayTest over the broadphase, except that boxes (most static map
// pieces) are tested with Bullet's exact ray-box routine instead of a general convex cast that
// costs several times more. A ray that starts inside a box does not hit it.
struct BroadphaseRay : btBroadphaseRayCallback {
    BroadphaseRay(const btVector3& from, const btVector3& to, RayCallback& callback)
        : rayFrom(from),
          rayTo(to),
          fromPose(btQuaternion::getIdentity(), from),
          toPose(btQuaternion::getIdentity(), to),
          result(callback) {
        btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0 ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE)
            TestBox(*object, *static_cast<const btBoxShape*>(shape));
        else
            btCollisionWorld::rayTestSingle(fromPose, toPose, object, shape, object->getWorldTransform(),
                                            result);
        return true;
    }

    void TestBox(const btCollisionObject& object, const btBoxShape& box) {
        const btTransform& pose = object.getWorldTransform();
        const btVector3 half = box.getHalfExtentsWithMargin();
        btScalar fraction = result.m_closestHitFraction;
        btVector3 normal(0, 0, 0);
        if (!btRayAabb(pose.invXform(rayFrom), pose.invXform(rayTo), -half, half, fraction, normal)) return;
        if (normal.isZero()) return;  // the ray starts inside
        // Bullet's routine gives the normal pointing into the box.
        btCollisionWorld::LocalRayResult hit(&object, nullptr, pose.getBasis() * -normal, fraction);
        result.addSingleResult(hit, true);
    }

    btVector3 rayFrom, rayTo;
    btTransform fromPose, toPose;
    RayCallback& result;
};

void CastRay(WorldImpl& impl, const glm::vec3& from, const glm::vec3& to, RayCallback& callback) {
    BroadphaseRay ray(ToBt(from), ToBt(to), callback);
    impl.broadphase->rayTest(ray.rayFrom, ray.rayTo, ray);
}

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(QueryFilter f) : filter(f) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Object(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* collider = filter.Hit(r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!collider) return m_closestHitFraction;
        Candidate c;
        c.collider = collider;
        c.fraction = r.m_hitFraction;
        c.normal = normalInWorldSpace
                       ? r.m_hitNormalLocal
                       : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        c.point = r.m_hitPointLocal;
        c.triangle = TriangleOf(r.m_hitCollisionObject, r.m_localShapeInfo);
        c.order = WorldImpl::OrderOf(*collider);
        if (best.collider && !Nearer(c, best)) return m_closestHitFraction;
        best = c;
        m_closestHitFraction = JustAbove(c.fraction);
        return m_closestHitFraction;
    }

    QueryFilter filter;
    Candidate best;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(QueryFilter f, const btCollisionObject* q) : filter(f), query(q) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Object(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (point.getDistance() > 0) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        btCollisionWorld::LocalShapeInfo info{other->m_partId, other->m_index};
        Collider* collider = filter.Hit(other->getCollisionObject(), &info);
        if (collider && std::find(found.begin(), found.end(), collider) == found.end())
            found.push_back(collider);
        return 0;
    }

    QueryFilter filter;
    const btCollisionObject* query;
    std::vector<Collider*> found;
};

// Contacts of a query object, keeping the deepest one per collider, turned to push directions.
struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(QueryFilter f, const btCollisionObject* q) : filter(f), query(q) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Object(proxy); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (point.getDistance() >= 0) return 0;
        const bool queryIsA = w0->getCollisionObject() == query;
        const btCollisionObjectWrapper* other = queryIsA ? w1 : w0;
        btCollisionWorld::LocalShapeInfo info{other->m_partId, other->m_index};
        Collider* collider = filter.Hit(other->getCollisionObject(), &info);
        if (!collider) return 0;
        // The normal on B points from B towards A.
        const glm::vec3 out = ToGlm(point.m_normalWorldOnB) * (queryIsA ? 1.0f : -1.0f);
        const float depth = static_cast<float>(-point.getDistance());
        for (Penetration& p : found)
            if (p.collider.Get() == collider) {
                if (depth > p.depth) p = {collider, out, depth};
                return 0;
            }
        found.push_back({collider, out, depth});
        return 0;
    }

    QueryFilter filter;
    const btCollisionObject* query;
    std::vector<Penetration> found;
};

// The rotation that turns +y onto the unit vector `to`.
glm::quat FromUp(const glm::vec3& to) {
    const float d = to.y;
    if (d > 1.0f - 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (d < -1.0f + 1e-6f) return glm::quat(0.0f, 1.0f, 0.0f, 0.0f);
    const glm::vec3 c = glm::cross(glm::vec3(0, 1, 0), to);
    return glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z));
}

// A capsule shape between two sphere centres, posed at their midpoint.
struct CapsuleQuery {
    CapsuleQuery(const glm::vec3& p1, const glm::vec3& p2, float radius)
        : shape(std::max(radius, 1e-4f), glm::length(p2 - p1)) {
        const glm::vec3 axis = p2 - p1;
        const float length = glm::length(axis);
        glm::quat rotation(1.0f, 0.0f, 0.0f, 0.0f);
        if (length > 1e-6f) rotation = FromUp(axis / length);
        pose = btTransform(ToBt(rotation), ToBt((p1 + p2) * 0.5f));
    }
    btCapsuleShape shape;
    btTransform pose;
};

RaycastHit MakeHit(const Candidate& c, const glm::vec3& origin, const glm::vec3& direction, float length,
                   const glm::vec3* point) {
    RaycastHit hit;
    hit.collider = c.collider;
    hit.gameObject = &c.collider->gameObject();
    hit.rigidbody = c.collider->attachedRigidbody();
    hit.distance = static_cast<float>(c.fraction) * length;
    hit.point = point ? *point : origin + direction * hit.distance;
    glm::vec3 normal = ToGlm(c.normal);
    float n = glm::length(normal);
    hit.normal = n > 0 ? normal / n : glm::vec3(0.0f);
    hit.triangleIndex = c.triangle;
    return hit;
}

// Normalises the direction and clamps the length; false when there is nothing to cast.
bool PrepareCast(const glm::vec3& direction, float maxDistance, glm::vec3& unit, float& length) {
    float size = glm::length(direction);
    if (!(size > 1e-12f) || !(maxDistance > 0)) return false;
    unit = direction / size;
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit* hit,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    float length;
    if (!PrepareCast(direction, maxDistance, unit, length)) return false;
    _impl->Sync();
    // Bullet's trees test everything along the whole ray even once a hit is found, so a long
    // ray goes out in growing pieces and stops at the first piece that hits. Pieces overlap a
    // little so nothing on a seam is missed.
    const QueryFilter filter{_impl.get(), layerMask, _impl->HitTriggers(triggers)};
    float start = 0.0f, piece = kFirstPiece;
    while (start < length) {
        float from = std::max(start - kPieceOverlap, 0.0f);
        float to = std::min(start + piece, length);
        RayCallback callback(filter, false);
        CastRay(*_impl, origin + unit * from, origin + unit * to, callback);
        if (callback.best.collider) {
            if (hit) {
                *hit = MakeHit(callback.best, origin + unit * from, unit, to - from, nullptr);
                hit->distance += from;
            }
            return true;
        }
        start = to;
        piece *= 2.0f;
    }
    return false;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    glm::vec3 unit;
    float length;
    if (!PrepareCast(direction, maxDistance, unit, length)) return out;
    _impl->Sync();
    RayCallback callback({_impl.get(), layerMask, _impl->HitTriggers(triggers)}, true);
    CastRay(*_impl, origin, origin + unit * length, callback);
    auto& hits = callback.hits;
    std::stable_sort(hits.begin(), hits.end(), Nearer);
    // One entry per collider (a mesh can be crossed many times): its nearest hit.
    std::vector<Collider*> seen;
    for (const Candidate& c : hits) {
        if (std::find(seen.begin(), seen.end(), c.collider) != seen.end()) continue;
        seen.push_back(c.collider);
        out.push_back(MakeHit(c, origin, unit, length, nullptr));
    }
    return out;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              RaycastHit* hit, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    float length;
    if (!PrepareCast(direction, maxDistance, unit, length) || !(radius > 0)) return false;
    _impl->Sync();
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + unit * length));
    SweepCallback callback({_impl.get(), layerMask, _impl->HitTriggers(triggers)});
    _impl->world->convexSweepTest(&sphere, from, to, callback);
    if (!callback.best.collider) return false;
    glm::vec3 point = ToGlm(callback.best.point);
    if (hit) *hit = MakeHit(callback.best, origin, unit, length, &point);
    return true;
}

std::vector<Handle<Collider>> PhysicsWorld::OverlapSphere(const glm::vec3& position, float radius,
                                                          int layerMask, QueryTriggerInteraction triggers) {
    std::vector<Handle<Collider>> out;
    if (!(radius > 0)) return out;
    _impl->Sync();
    btSphereShape sphere(radius);
    btCollisionObject query;
    query.setCollisionShape(&sphere);
    query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCallback callback({_impl.get(), layerMask, _impl->HitTriggers(triggers)}, &query);
    _impl->world->contactTest(&query, callback);
    std::sort(callback.found.begin(), callback.found.end(), [](const Collider* a, const Collider* b) {
        return WorldImpl::OrderOf(*a) < WorldImpl::OrderOf(*b);
    });
    for (Collider* collider : callback.found) out.emplace_back(collider);
    return out;
}

bool PhysicsWorld::CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                               const glm::vec3& direction, RaycastHit* hit, float maxDistance, int layerMask,
                               QueryTriggerInteraction triggers) {
    glm::vec3 unit;
    float length;
    if (!PrepareCast(direction, maxDistance, unit, length) || !(radius > 0)) return false;
    _impl->Sync();
    CapsuleQuery capsule(point1, point2, radius);
    btTransform to = capsule.pose;
    to.setOrigin(capsule.pose.getOrigin() + ToBt(unit * length));
    SweepCallback callback({_impl.get(), layerMask, _impl->HitTriggers(triggers)});
    _impl->world->convexSweepTest(&capsule.shape, capsule.pose, to, callback);
    if (!callback.best.collider) return false;
    glm::vec3 point = ToGlm(callback.best.point);
    if (hit) *hit = MakeHit(callback.best, (point1 + point2) * 0.5f, unit, length, &point);
    return true;
}

std::vector<Penetration> PhysicsWorld::CapsulePenetrations(const glm::vec3& point1, const glm::vec3& point2,
                                                           float radius, int layerMask,
                                                           QueryTriggerInteraction triggers) {
    if (!(radius > 0)) return {};
    _impl->Sync();
    CapsuleQuery capsule(point1, point2, radius);
    btCollisionObject query;
    query.setCollisionShape(&capsule.shape);
    query.setWorldTransform(capsule.pose);
    PenetrationCallback callback({_impl.get(), layerMask, _impl->HitTriggers(triggers)}, &query);
    _impl->world->contactTest(&query, callback);
    std::sort(callback.found.begin(), callback.found.end(), [](const Penetration& a, const Penetration& b) {
        return WorldImpl::OrderOf(*a.collider.Get()) < WorldImpl::OrderOf(*b.collider.Get());
    });
    return std::move(callback.found);
}

}  // namespace zr
