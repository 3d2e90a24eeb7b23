#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"

namespace zr::physics_detail {
namespace {

// Bullet multiplies the two surfaces' values; our surfaces average, as designers expect.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

// Bullet's default pools hold 4,096 contact manifolds and collision algorithms (4.4 MB, most of a
// match's heap); a match has a few dozen at most, and more come from the heap when needed.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

// Building this many static objects at once rebalances the broadphase tree.
constexpr int kRebalanceAfter = 32;
// How far (metres) a moving collider's broadphase box reaches past its shape, so a character
// walking or a bone swinging a few centimetres a frame leaves the tree alone for several frames.
constexpr btScalar kMovingMargin = btScalar(0.25);

// Decides which pairs the broadphase hands to the narrowphase: the layer matrix (both ways),
// never two parts of one body, and never two things that physics does not move, unless one is
// a trigger and the other is moved kinematically (a door trigger meeting a kinematic player).
struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const WorldImpl& impl) : _impl(impl) {}

    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        // Group is the object's own layer bit and mask the layers it meets: GroupOf(3) is 8, so
        // the other side's mask needs bit 3 set. Either side can refuse the pair.
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask)) return false;
        if (!(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) return false;
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        BodyRecord* owner = _impl.OwnerOf(a);
        // The null test matters: two pieces of unowned scenery both give null and must not count
        // as parts of one body.
        if (owner && owner == _impl.OwnerOf(b)) return false;
        if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) {
            bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
            return trigger && (_impl.MovesKinematically(a) || _impl.MovesKinematically(b));
        }
        return true;
    }

private:
    const WorldImpl& _impl;
};

}  // namespace

btTransform ColliderPose(const Collider& collider) {
    const Transform& t = collider.transform();
    return btTransform(ToBt(t.rotation()), ToBt(t.TransformPoint(collider.center())));
}

// The centre of mass turns with the object. With the object at (0, 1, 0) and a centre of (0, 0.5,
// 0), the body sits at (0, 1.5, 0); after a quarter turn about z it sits at (-0.5, 1, 0).
btTransform BodyPose(const BodyRecord& body) {
    return BodyPose(body, PoseOf(body.rigidbody->transform()));
}

WorldImpl::WorldImpl()
    : filter(std::make_unique<PairFilter>(*this)),
      configuration(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())) {
    world->setGravity(btVector3(0, btScalar(-9.81), 0));
    // Static geometry only moves when we move it, and then we update its box ourselves.
    world->setForceUpdateAllAabbs(false);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    for (int a = 0; a < Layers::Count; ++a)
        for (int b = 0; b < Layers::Count; ++b)
            if (LayerMask::DefaultCollides(a, b)) matrix[static_cast<std::size_t>(a)] |= 1u << b;
}

// Joints, bodies and colliders must still be alive here, since their back pointers are cleared
// through the records. With a null _record, a later removal call returns early.
WorldImpl::~WorldImpl() {
    // Bullet objects leave the world before they are deleted; constraints before their bodies.
    for (auto& joint : joints) {
        DropConstraint(*joint);
        joint->joint->_record = nullptr;
    }
    for (auto& body : bodies) {
        RemoveFromWorld(*body);
        body->rigidbody->_record = nullptr;
    }
    for (auto& record : colliders) {
        RemoveObject(*record);
        record->collider->_record = nullptr;
    }
}

ColliderRecord* WorldImpl::RecordOf(Collider& collider) const {
    return collider._record;
}

BodyRecord* WorldImpl::FindOwner(Collider& collider) const {
    // The walk starts at the collider's own object, so the nearest body wins. A Rigidbody without
    // a record is passed over, which AddBody and RemoveBody rely on when they set or clear _record
    // before colliders are attached again.
    for (Transform* t = &collider.transform(); t; t = t->parent())
        for (Rigidbody* rigidbody : t->gameObject().GetComponents<Rigidbody>())
            if (rigidbody->_record) return rigidbody->_record;
    return nullptr;
}

BodyRecord* WorldImpl::OwnerOf(const btCollisionObject* object) const {
    if (object->getUserIndex() == kBodyObject) return static_cast<BodyRecord*>(object->getUserPointer());
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderRecord*>(object->getUserPointer())->owner;
    return nullptr;
}

bool WorldImpl::MovesKinematically(const btCollisionObject* object) const {
    // A follower is a separate collision object whose own flags do not tell how its body moves, so
    // the owner's Rigidbody is asked instead.
    if (object->getUserIndex() == kBodyObject) return object->isKinematicObject();
    BodyRecord* owner = OwnerOf(object);
    return owner && owner->rigidbody->isKinematic();
}

std::uint64_t WorldImpl::OrderOf(const Collider& collider) {
    return collider._record ? collider._record->id : 0;
}

Collider* WorldImpl::Resolve(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderObject)
        return static_cast<ColliderRecord*>(object->getUserPointer())->collider;
    if (object->getUserIndex() != kBodyObject) return nullptr;
    auto* body = static_cast<BodyRecord*>(object->getUserPointer());
    if (body->children.empty()) return nullptr;
    // An index that names no child, such as -1, falls back to the first collider of the body.
    if (childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) childIndex = 0;
    return body->children[static_cast<std::size_t>(childIndex)]->collider;
}

bool WorldImpl::Accepts(const Collider& collider, int layerMask, bool triggers) const {
    int layer = collider.gameObject().layer() & 31;
    // The unsigned cast makes the shift fill with zeros even when bit 31 is set. A mask of 8
    // accepts layer 3 alone; -1 accepts all 32 layers.
    if (!((static_cast<std::uint32_t>(layerMask) >> layer) & 1u)) return false;
    return triggers || !collider.isTrigger();
}

// --- registration -------------------------------------------------------------------------

void WorldImpl::AddCollider(Collider& collider) {
    auto record = std::make_unique<ColliderRecord>();
    record->collider = &collider;
    // Colliders and bodies draw from the same counter, which starts at 1 and does not go back, so
    // an id is not reused after removal.
    record->id = nextId++;
    collider._record = record.get();
    byId[record->id] = record.get();
    Attach(*record);
    colliders.push_back(std::move(record));
}

void WorldImpl::RemoveCollider(Collider& collider) {
    ColliderRecord* record = RecordOf(collider);
    if (!record) return;
    // Must come before the record is erased: the compound or the collision object still points to
    // the shape the record owns.
    Detach(*record);
    byId.erase(record->id);
    collider._record = nullptr;
    std::erase_if(colliders, [&](const auto& r) { return r.get() == record; });
}

void WorldImpl::ColliderChanged(Collider& collider) {
    ColliderRecord* record = RecordOf(collider);
    if (!record) return;
    // A full detach and attach, because a change can alter where the collider belongs: turning it
    // into a trigger takes it out of the compound and makes it a follower.
    Detach(*record);
    Attach(*record);
}

void WorldImpl::AddBody(Rigidbody& rigidbody) {
    auto body = std::make_unique<BodyRecord>();
    body->rigidbody = &rigidbody;
    body->id = nextId++;
    // Set before the loop below, so that FindOwner can already find this body. Colliders with a
    // nearer body of their own get the same owner as before and are skipped.
    rigidbody._record = body.get();
    bodies.push_back(std::move(body));
    structureDirty = true;
    // Colliders below this body that belonged elsewhere now belong to it.
    for (auto& record : colliders) {
        Collider& collider = *record->collider;
        if (!collider.transform().IsChildOf(rigidbody.transform())) continue;
        if (FindOwner(collider) == record->owner) continue;
        Detach(*record);
        Attach(*record);
    }
}

void WorldImpl::RemoveBody(Rigidbody& rigidbody) {
    BodyRecord* body = rigidbody._record;
    if (!body) return;
    if (body->body) {
        // The velocities live in the Bullet body, which is deleted with the record, so they are
        // copied to the Rigidbody first.
        rigidbody._velocity = ToGlm(body->body->getLinearVelocity());
        rigidbody._angularVelocity = ToGlm(body->body->getAngularVelocity());
    }
    RemoveFromWorld(*body);
    // A copy, because Detach erases from body->colliders while the loop runs, and the list is
    // needed again after the record is gone.
    auto owned = body->colliders;
    for (ColliderRecord* record : owned) Detach(*record);
    // Cleared before the colliders are attached again, or FindOwner would return the record that
    // is about to be deleted.
    rigidbody._record = nullptr;
    std::erase_if(bodies, [&](const auto& b) { return b.get() == body; });
    // Their colliders go to the next body up, or become static geometry.
    for (ColliderRecord* record : owned) Attach(*record);
}

void WorldImpl::BodyChanged(Rigidbody& rigidbody) {
    if (!rigidbody._record) return;
    rigidbody._record->dirty = true;
    structureDirty = true;
}

void WorldImpl::ShapeLayersChanged(Rigidbody& rigidbody) {
    if (!rigidbody._record) return;
    // Copied because Detach and Attach both edit the owner's list.
    auto owned = rigidbody._record->colliders;
    for (ColliderRecord* record : owned) {
        Detach(*record);
        Attach(*record);
    }
    BodyChanged(rigidbody);
}

void WorldImpl::MarkAllDirty() {
    for (auto& record : colliders) record->dirty = true;
    for (auto& body : bodies) body->dirty = true;
    // Without this flag Sync could return early or skip RebuildDirty, and the marks on the records
    // would go unseen.
    structureDirty = true;
}

bool WorldImpl::BelongsInCompound(const ColliderRecord& record) const {
    const Collider& collider = *record.collider;
    // Triggers need an object without contact response and triangle meshes cannot move
    // dynamically, so both stay outside the compound. A true result implies an owner, which
    // RebuildDirty counts on.
    if (!record.owner || collider.isTrigger() || collider.IsConcave()) return false;
    return LayerMask(record.owner->rigidbody->shapeLayers()).Contains(collider.gameObject().layer() & 31);
}

void WorldImpl::Attach(ColliderRecord& record) {
    Collider& collider = *record.collider;
    // Expects a detached record, as the owner's list is not checked for duplicates. The owner is
    // found first because BelongsInCompound reads it. Nothing is built here; the next Sync does
    // that.
    record.owner = FindOwner(collider);
    record.inCompound = BelongsInCompound(record);
    if (record.owner) {
        record.owner->colliders.push_back(&record);
        if (record.inCompound) record.owner->dirty = true;
        if (collider.IsConcave() && !record.owner->rigidbody->isKinematic())
            Log::Warning("[MeshCollider] A triangle mesh cannot move with a dynamic body; mark it convex: " +
                         collider.gameObject().name());
    }
    record.dirty = true;
    structureDirty = true;
}

void WorldImpl::Detach(ColliderRecord& record) {
    if (record.inCompound && record.owner) {
        BodyRecord& body = *record.owner;
        // The compound must not keep a shape we are about to delete.
        if (body.compound && record.shape) body.compound->removeChildShape(record.shape.get());
        body.dirty = true;
    }
    RemoveObject(record);
    if (record.owner) std::erase(record.owner->colliders, &record);
    record.owner = nullptr;
    record.inCompound = false;
    record.childIndex = -1;
    // Freed last, once neither the compound nor the collision object refers to it.
    record.shape.reset();
    record.dirty = true;
    structureDirty = true;
}

void WorldImpl::RemoveObject(ColliderRecord& record) {
    if (!record.object) return;
    world->removeCollisionObject(record.object.get());
    record.object.reset();
}

void WorldImpl::RemoveFromWorld(BodyRecord& body) {
    if (!body.inWorld) return;
    // Constraints go first, while the body is still in the world. This also sets jointsDirty if
    // any were dropped, so Sync tries to build them again.
    DropConstraintsOf(body);
    world->removeRigidBody(body.body.get());
    body.inWorld = false;
}

// --- syncing ----------------------------------------------------------------------------

void WorldImpl::Sync() {
    // Read before any work, so a transform changed later carries a newer stamp and is picked up by
    // the next Sync.
    const std::uint64_t stamp = Transform::LatestChangeStamp();
    // Nothing that carries a collider or a body moved: bullets and effects do not count.
    if (!structureDirty && !jointsDirty && Transform::LatestPhysicsChangeStamp() <= syncedStamp) return;
    // Comes before the moves below, which need current objects and child lists. Joints come last
    // because BuildJoint needs its bodies in the world.
    if (structureDirty) RebuildDirty(stamp);
    for (auto& record : colliders)
        if (record->object && record->collider->transform().ChangedSince(record->syncedAt))
            MoveFollower(*record, stamp);
    for (auto& body : bodies)
        if (body->inWorld) SyncBody(*body, stamp);
    syncedStamp = stamp;
    if (jointsDirty) BuildJoints();
}

void WorldImpl::RebuildDirty(std::uint64_t stamp) {
    structureDirty = false;
    int built = 0;
    for (auto& record : colliders) {
        if (!record->dirty) continue;
        if (record->inCompound) {
            // A compound member is not built alone; it passes its mark to the owner, and the body
            // loop after this one does the work.
            record->owner->dirty = true;
        } else {
            BuildFollower(*record, stamp);
            ++built;
        }
    }
    for (auto& body : bodies)
        if (body->dirty) RebuildBody(*body, stamp);
    // Objects inserted one by one (a map loading) leave a lopsided tree; rebuild it whole.
    if (built >= kRebalanceAfter) broadphase->optimize();
}

bool WorldImpl::ScaleChanged(ColliderRecord& record, std::uint64_t stamp) {
    if (Transform::LatestPhysicsScaleStamp() <= record.scaleAt) return false;
    record.scaleAt = stamp;
    return AbsScale(record.collider->transform()) != record.builtScale;
}

void WorldImpl::MoveFollower(ColliderRecord& record, std::uint64_t stamp) {
    Collider& collider = *record.collider;
    if (ScaleChanged(record, stamp)) {
        BuildFollower(record, stamp);
        return;
    }
    record.object->setWorldTransform(ColliderPose(collider));
    MoveBounds(record);
    record.syncedAt = stamp;
}

void WorldImpl::MoveBounds(ColliderRecord& record) {
    btCollisionObject& object = *record.object;
    // The box Bullet itself would give the object (its shape's, grown by the contact threshold).
    btVector3 lo, hi;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
    btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    const btVector3& held = proxy->m_aabbMin;
    const btVector3& heldMax = proxy->m_aabbMax;
    if (held.x() <= lo.x() && held.y() <= lo.y() && held.z() <= lo.z() && hi.x() <= heldMax.x() &&
        hi.y() <= heldMax.y() && hi.z() <= heldMax.z())
        return;
    const btVector3 margin(kMovingMargin, kMovingMargin, kMovingMargin);
    // Solid static geometry pairs only with bodies that move by physics, and Bullet looks for
    // their pairs each step when it moves them: the search a move of ours would start finds
    // nothing those do not, so it is skipped. Triggers and riders of a body still search.
    const bool quiet = !record.owner && !record.trigger;
    broadphase->m_deferedcollide = quiet;
    broadphase->setAabb(proxy, lo - margin, hi + margin, dispatcher.get());
    broadphase->m_deferedcollide = false;
}

void WorldImpl::SyncBody(BodyRecord& body, std::uint64_t stamp) {
    btRigidBody& b = *body.body;
    Rigidbody& rigidbody = *body.rigidbody;
    bool moved = false;
    if (rigidbody.transform().ChangedSince(body.syncedAt)) {
        // Moving a body's transform by hand is a teleport: no velocity comes of it.
        btTransform pose = BodyPose(body);
        b.setWorldTransform(pose);
        b.setInterpolationWorldTransform(pose);
        if (!rigidbody.isKinematic()) b.activate(true);
        body.syncedAt = stamp;
        moved = true;
    }
    const btTransform toBody = b.getWorldTransform().inverse();
    bool childMoved = false;
    for (ColliderRecord* record : body.children) {
        Collider& collider = *record->collider;
        if (!collider.transform().ChangedSince(record->syncedAt)) continue;
        if (ScaleChanged(*record, stamp)) {
            RebuildBody(body, stamp);
            return;
        }
        body.compound->updateChildTransform(record->childIndex, toBody * ColliderPose(collider), false);
        record->syncedAt = stamp;
        childMoved = true;
    }
    if (childMoved) body.compound->recalculateLocalAabb();
    if (moved || childMoved) world->updateSingleAabb(&b);
}

void WorldImpl::RefreshLayers() {
    if (GameObject::LayerChanges() == layersSeen) return;
    layersSeen = GameObject::LayerChanges();
    for (auto& record : colliders) {
        if (record->owner && BelongsInCompound(*record) != record->inCompound) {
            // A layer change moved it into or out of its body's shape.
            Detach(*record);
            Attach(*record);
            continue;
        }
        if (record->dirty || (record->collider->gameObject().layer() & 31) == record->layer) continue;
        if (record->inCompound) {
            if (record->owner) record->owner->dirty = true;
        } else {
            record->dirty = true;
        }
        structureDirty = true;
    }
}

}  // namespace zr::physics_detail
