// A joint that turns about one axis only (an elbow, a knee, a door), optionally between two
// angles. The angle is how far this body has turned against the connected one about `axis`
// (right-handed, degrees), 0 in the rest pose.
#pragma once

#include "engine/physics/Joint.h"

namespace zr {

class HingeJoint : public Joint {
public:
    bool useLimits() const { return _useLimits; }
    void SetUseLimits(bool use);
    // Degrees, -180 to 180, min <= max.
    float minAngle() const { return _minAngle; }
    float maxAngle() const { return _maxAngle; }
    void SetLimits(float minDegrees, float maxDegrees);

    // The present angle in degrees; 0 while the joint does not hold.
    float angle() const;

    void Deserialize(const FieldReader& in);

private:
    btTypedConstraint* CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                        const btTransform& frameB) const override;
    void ClampLimits();

    bool _useLimits = false;
    float _minAngle = -90.0f;
    float _maxAngle = 90.0f;
};

}  // namespace zr
