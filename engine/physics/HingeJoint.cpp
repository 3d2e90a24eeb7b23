/*
 * Adds a single turning axis with optional angle limits to Joint. Limit changes go through
 * LimitsChanged, not CaptureRestPose, so the zero angle stays where it was.
 */
#include "engine/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/assets/FieldReader.h"

namespace zr {
namespace {

// Bullet turns a hinge about its frames' z axis; ours turn about x.
btTransform HingeFrame(const btTransform& frame) {
    // The columns are y, z and x, so the new frame's z axis lands on our x. It is a cyclic swap
    // with determinant 1, a pure rotation that keeps the frame right-handed.
    const btMatrix3x3 xToZ(0, 0, 1, 1, 0, 0, 0, 1, 0);
    return frame * btTransform(xToZ);
}

}  // namespace

void HingeJoint::SetUseLimits(bool use) {
    _useLimits = use;
    LimitsChanged();
}

void HingeJoint::SetLimits(float minDegrees, float maxDegrees) {
    _minAngle = minDegrees;
    _maxAngle = maxDegrees;
    ClampLimits();
    LimitsChanged();
}

void HingeJoint::ClampLimits() {
    // The minimum is clamped first because it is the lower bound for the maximum. Limits of 40 and
    // 10 become 40 and 40, which holds the hinge at one angle.
    _minAngle = std::clamp(_minAngle, -180.0f, 180.0f);
    _maxAngle = std::clamp(_maxAngle, _minAngle, 180.0f);
}

float HingeJoint::angle() const {
    // The cast relies on CreateConstraint below making a btHingeConstraint; change the two
    // together.
    auto* hinge = static_cast<btHingeConstraint*>(constraint());
    return hinge ? glm::degrees(static_cast<float>(hinge->getHingeAngle())) : 0.0f;
}

btTypedConstraint* HingeJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                const btTransform& frameB) const {
    auto* hinge = new btHingeConstraint(a, b, HingeFrame(frameA), HingeFrame(frameB));
    if (_useLimits) hinge->setLimit(glm::radians(_minAngle), glm::radians(_maxAngle));
    return hinge;
}

void HingeJoint::Deserialize(const FieldReader& in) {
    DeserializeCommon(in);
    in.Read("useLimits", _useLimits);
    in.Read("minAngle", _minAngle);
    in.Read("maxAngle", _maxAngle);
    ClampLimits();
}

}  // namespace zr
