// Building Bullet's side of colliders and bodies: a collider's own static object, and a body's
// compound shape, centre of mass, mass and surface settings.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr::physics_detail {

// Gives a collider a static Bullet object of its own, separate from any body's compound. Also used
// to replace an older one, so it begins by removing what was there.
void WorldImpl::BuildFollower(ColliderRecord& record, std::uint64_t stamp) {
    // Must come before the shape is reset, since the old object still points at that shape.
    RemoveObject(record);
    Collider& collider = *record.collider;
    record.builtScale = AbsScale(collider.transform());
    record.shape.reset(collider.CreateShape(record.builtScale));
    // Keeps the layer within 0 to 31, the range of the collision matrix; 33 would become 1.
    record.layer = collider.gameObject().layer() & 31;
    record.trigger = collider.isTrigger();
    record.syncedAt = stamp;
    // Marked as built even if no shape comes back, so a collider without one is not left dirty.
    record.dirty = false;
    if (!record.shape) return;
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(record.shape.get());
    object->setWorldTransform(ColliderPose(collider));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Contacts with a trigger are still found and reported, but push nothing.
    if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setFriction(collider.friction());
    object->setRestitution(collider.bounciness());
    object->setRollingFriction(collider.rollingFriction());
    object->setSpinningFriction(collider.rollingFriction());
    // The user index tells which kind of record the user pointer leads to: a ColliderRecord here,
    // a BodyRecord in CreateBulletBody.
    object->setUserPointer(&record);
    object->setUserIndex(kColliderObject);
    // Static geometry never wakes anything by itself.
    object->setActivationState(ISLAND_SLEEPING);
    world->addCollisionObject(object.get(), GroupOf(record.layer), MaskOf(record.layer));
    record.object = std::move(object);
}

// Gathers the solid colliders, finds their common centre, builds a compound around it and puts the
// body back into the world. An existing btRigidBody is kept and given the new shape and mass.
void WorldImpl::RebuildBody(BodyRecord& body, std::uint64_t stamp) {
    RemoveFromWorld(body);
    Rigidbody& rigidbody = *body.rigidbody;
    // Holds position and rotation but no scale, so part poses and the centre of mass come out in
    // unscaled object space.
    const btTransform toObject = PoseOf(rigidbody.transform()).inverse();
    struct Part {
        ColliderRecord* record;
        btTransform pose;  // in the object's pose frame
    };
    std::vector<Part> parts;
    btVector3 weighted(0, 0, 0);
    btScalar total = 0;
    for (ColliderRecord* record : body.colliders) {
        if (!record->inCompound) continue;
        Collider& collider = *record->collider;
        glm::vec3 scale = AbsScale(collider.transform());
        // A clean shape at the same scale is reused; only changed ones are made again.
        if (!record->shape || record->dirty || scale != record->builtScale) {
            record->shape.reset(collider.CreateShape(scale));
            record->builtScale = scale;
        }
        record->dirty = false;
        record->syncedAt = stamp;
        record->layer = collider.gameObject().layer() & 31;
        // Cleared first, so a collider that yields no shape keeps no index into the old compound.
        record->childIndex = -1;
        if (!record->shape) continue;
        parts.push_back({record, toObject * ColliderPose(collider)});
        // Shapes weigh by the volume of their box: near enough for limbs, crates and grenades.
        btVector3 lo, hi;
        record->shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = hi - lo;
        // The floor keeps flat shapes from weighing nothing and the total from being 0 when there
        // are parts.
        const btScalar volume = std::max(extent.x() * extent.y() * extent.z(), btScalar(1e-9));
        // Each part counts at its pose's origin. Volumes 1 at x = 0 and 3 at x = 4 put the centre
        // at x = 3.
        weighted += parts.back().pose.getOrigin() * volume;
        total += volume;
    }
    body.centerOfMass = total > 0 ? ToGlm(weighted / total) : glm::vec3(0.0f);
    // Bullet takes a body's origin as its centre of mass, so the parts are shifted the other way:
    // with the centre at x = 3, a part at 4 ends up at 1.
    const btTransform fromCentre(btQuaternion::getIdentity(), -ToBt(body.centerOfMass));
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    body.children.clear();
    int group = 0, mask = 0;
    for (const Part& part : parts) {
        ColliderRecord* record = part.record;
        compound->addChildShape(fromCentre * part.pose, record->shape.get());
        // Must match the order of addChildShape, so that a child index from Bullet finds the right
        // record in children.
        record->childIndex = static_cast<int>(body.children.size());
        body.children.push_back(record);
        // Bullet keeps one filter per body, so it is the union over the layers of all parts.
        group |= GroupOf(record->layer);
        mask |= MaskOf(record->layer);
    }
    const btTransform bodyPose = BodyPose(body);
    // Points the body at the new compound before the next line destroys the old one.
    if (body.body) body.body->setCollisionShape(compound.get());
    body.compound = std::move(compound);
    body.dirty = false;
    body.syncedAt = stamp;
    if (body.children.empty()) return;  // nothing solid: the body waits for a collider

    // Zero mass makes Bullet treat the body as immovable by forces and contacts.
    btScalar mass = rigidbody.isKinematic() ? btScalar(0) : btScalar(rigidbody.mass());
    btVector3 inertia(0, 0, 0);
    if (mass > 0) body.compound->calculateLocalInertia(mass, inertia);
    if (!body.body)
        CreateBulletBody(body, mass, inertia);
    else
        body.body->setMassProps(mass, inertia);
    // Comes after the mass, which Bullet uses to turn gravity into a force, and before
    // addRigidBody, which sets world gravity on a dynamic body unless its flag forbids it.
    ApplyBodySettings(body);
    body.body->setWorldTransform(bodyPose);
    // Bullet derives a kinematic body's velocity from the difference between these two poses, so a
    // stale one would show up as sudden motion.
    body.body->setInterpolationWorldTransform(bodyPose);
    // The world inertia depends on both mass and rotation, so it is refreshed once both are set.
    body.body->updateInertiaTensor();
    world->addRigidBody(body.body.get(), group, mask);
    body.inWorld = true;
    jointsDirty = true;  // joints waiting for this body can be made now
    // A kinematic body is kept from falling asleep; a dynamic one starts awake to settle with its
    // new shape.
    if (rigidbody.isKinematic())
        body.body->forceActivationState(DISABLE_DEACTIVATION);
    else
        body.body->forceActivationState(ACTIVE_TAG);
}

void WorldImpl::CreateBulletBody(BodyRecord& body, btScalar mass, const btVector3& inertia) {
    // No motion state is given, so poses are set on the body itself.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, body.compound.get(), inertia);
    body.body = std::make_unique<btRigidBody>(info);
    body.body->setUserPointer(&body);
    body.body->setUserIndex(kBodyObject);
    // The stored velocities are handed over only here, when the Bullet body is first made.
    body.body->setLinearVelocity(ToBt(body.rigidbody->_velocity));
    body.body->setAngularVelocity(ToBt(body.rigidbody->_angularVelocity));
}

void WorldImpl::ApplyBodySettings(BodyRecord& body) {
    Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& b = *body.body;
    // Cleared first, so that a switch back to dynamic takes effect too.
    int flags = b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rigidbody.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    if (rigidbody.useGravity() && !rigidbody.isKinematic()) {
        b.setFlags(b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(world->getGravity());
    } else {
        b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.setGravity(btVector3(0, 0, 0));
    }
    b.setDamping(0, 0);  // drag is applied by us, the way game designers tune it
    b.setAngularFactor(rigidbody.freezeRotation() ? 0 : 1);
    // Needs at least one child, which RebuildBody ensures by returning early. A body has a single
    // set of surface values, so the first collider's stand for the whole.
    const Collider& first = *body.children.front()->collider;
    b.setFriction(first.friction());
    b.setRestitution(first.bounciness());
    b.setRollingFriction(first.rollingFriction());
    b.setSpinningFriction(first.rollingFriction());
    if (rigidbody.collisionDetectionMode() == CollisionDetectionMode::Continuous) {
        btVector3 centre;
        btScalar radius = 0;
        body.compound->getBoundingSphere(centre, radius);
        // Moving more than half the bounding radius in one step sets off a sweep, so fast bodies
        // do not pass through thin walls. With radius 0.2 that is 0.1 m.
        b.setCcdMotionThreshold(radius * btScalar(0.5));
        b.setCcdSweptSphereRadius(radius * btScalar(0.5));
    } else {
        // A threshold of 0 turns the sweep off.
        b.setCcdMotionThreshold(0);
    }
}

}  // namespace zr::physics_detail
