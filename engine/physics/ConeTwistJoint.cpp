/*
 * Adds an elliptical swing cone and a twist range to Joint. Changing the swing axis captures the
 * rest pose again, while changing limits keeps the rest pose and only has the constraint remade.
 */
#include "engine/physics/ConeTwistJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/assets/FieldReader.h"

namespace zr {

void ConeTwistJoint::SetSwingAxis(const glm::vec3& axis) {
    _swingAxis = axis;
    CaptureRestPose();
}

void ConeTwistJoint::SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
    _swingLimit1 = swing1Degrees;
    _swingLimit2 = swing2Degrees;
    _twistLimit = twistDegrees;
    ClampLimits();
    LimitsChanged();
}

// Out-of-range input is pulled in, not refused: limits of 200, -10 and 30 become 180, 0 and 30.
void ConeTwistJoint::ClampLimits() {
    _swingLimit1 = std::clamp(_swingLimit1, 0.0f, 180.0f);
    _swingLimit2 = std::clamp(_swingLimit2, 0.0f, 180.0f);
    _twistLimit = std::clamp(_twistLimit, 0.0f, 180.0f);
}

btTypedConstraint* ConeTwistJoint::CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                                    const btTransform& frameB) const {
    // Bullet twists this constraint about the frame's x axis, which is already the joint's axis,
    // so the frames go in unturned. With swing limits of 45 and 20, Bullet gets 20 first, then 45.
    auto* cone = new btConeTwistConstraint(a, b, frameA, frameB);
    // Bullet's first span swings about the frame's z axis (our third axis), its second about y.
    cone->setLimit(glm::radians(_swingLimit2), glm::radians(_swingLimit1), glm::radians(_twistLimit));
    return cone;
}

void ConeTwistJoint::Deserialize(const FieldReader& in) {
    DeserializeCommon(in);
    in.Read("swingAxis", _swingAxis);
    in.Read("swingLimit1", _swingLimit1);
    in.Read("swingLimit2", _swingLimit2);
    in.Read("twistLimit", _twistLimit);
    ClampLimits();
}

}  // namespace zr
