// Joints in the physics world: a constraint is made once both bodies are in the world and one of
// them is dynamic, and dropped before either body leaves it, since Bullet keeps references to both.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr::physics_detail {
namespace {

// A chain of joints (a ragdoll) needs more solver passes than loose contacts to settle instead of
// jittering; the island it is in gets them while the chain is simulated.
constexpr int kJointSolverIterations = 20;

btTransform Frame(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// From a frame in an object's pose space to the same frame in its Bullet body's space.
btTransform InBodySpace(const BodyRecord& body, const btTransform& frame) {
    return btTransform(btQuaternion::getIdentity(), -ToBt(body.centerOfMass)) * frame;
}

}  // namespace

JointRecord* WorldImpl::RecordOf(Joint& joint) const {
    return joint._record;
}

void WorldImpl::AddJoint(Joint& joint) {
    auto record = std::make_unique<JointRecord>();
    record->joint = &joint;
    joint._record = record.get();
    joints.push_back(std::move(record));
    jointsDirty = true;
}

void WorldImpl::RemoveJoint(Joint& joint) {
    JointRecord* record = RecordOf(joint);
    if (!record) return;
    DropConstraint(*record);
    joint._record = nullptr;
    std::erase_if(joints, [&](const auto& j) { return j.get() == record; });
}

void WorldImpl::JointChanged(Joint& joint) {
    if (JointRecord* record = RecordOf(joint)) {
        record->dirty = true;
        jointsDirty = true;
    }
}

void WorldImpl::DropConstraint(JointRecord& record) {
    if (record.constraint) world->removeConstraint(record.constraint.get());
    record.constraint.reset();
    record.a = record.b = nullptr;
    record.dirty = true;
}

void WorldImpl::DropConstraintsOf(BodyRecord& body) {
    for (auto& record : joints) {
        if (!record->constraint || (record->a != &body && record->b != &body)) continue;
        DropConstraint(*record);
        jointsDirty = true;
    }
}

void WorldImpl::BuildJoints() {
    jointsDirty = false;
    for (auto& record : joints) {
        if (record->constraint && !record->dirty) continue;
        DropConstraint(*record);
        BuildJoint(*record);
    }
}

void WorldImpl::BuildJoint(JointRecord& record) {
    Joint& joint = *record.joint;
    // A joint going with its object this frame: its body reads as gone already, and that is fine.
    if (joint.IsDestroying()) return;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    if (!own) {
        if (!record.warned)
            Log::Warning("[Joint] " + joint.gameObject().name() + " has no Rigidbody to hold; the joint does nothing");
        record.warned = true;
        return;
    }
    Rigidbody* other = joint._connectedBody.Get();
    if (joint._hasConnectedBody && !other) return;  // its body is gone: nothing left to hold
    if (other == own) {
        if (!record.warned)
            Log::Warning("[Joint] " + joint.gameObject().name() + " is connected to its own body; the joint does nothing");
        record.warned = true;
        return;
    }
    BodyRecord* a = own->_record;
    BodyRecord* b = other ? other->_record : nullptr;
    if (!a || !a->inWorld || (other && (!b || !b->inWorld))) return;  // waits for its bodies
    if (own->isKinematic() && (!other || other->isKinematic())) return;  // nothing would move

    const btTransform frameA = InBodySpace(*a, Frame(joint._selfFramePosition, joint._selfFrameRotation));
    const btTransform otherFrame = Frame(joint._otherFramePosition, joint._otherFrameRotation);
    const btTransform frameB = b ? InBodySpace(*b, otherFrame) : otherFrame;
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    record.constraint.reset(joint.CreateConstraint(*a->body, bodyB, frameA, frameB));
    record.constraint->setOverrideNumSolverIterations(kJointSolverIterations);
    world->addConstraint(record.constraint.get(), !joint.enableCollision());
    a->body->activate(true);
    if (b) b->body->activate(true);
    record.a = a;
    record.b = b;
    record.dirty = false;
}

}  // namespace zr::physics_detail
