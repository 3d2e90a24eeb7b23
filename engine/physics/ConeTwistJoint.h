// A ball joint whose bone swings inside a cone and twists about itself within limits: shoulders,
// hips, the neck and the spine. `axis` runs along the bone; `swingAxis` is square to it. The cone
// is elliptical: `swingLimit1` is how far the bone may swing about `swingAxis`, `swingLimit2`
// about the third axis (axis × swingAxis); `twistLimit` how far it may twist either way. Degrees,
// 0 to 180, measured from the rest pose.
#pragma once

#include "engine/physics/Joint.h"

namespace zr {

class ConeTwistJoint : public Joint {
public:
    const glm::vec3& swingAxis() const { return _swingAxis; }
    void SetSwingAxis(const glm::vec3& axis);
    float swingLimit1() const { return _swingLimit1; }
    float swingLimit2() const { return _swingLimit2; }
    float twistLimit() const { return _twistLimit; }
    void SetLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);

    void Deserialize(const FieldReader& in);

protected:
    glm::vec3 SecondaryAxis() const override { return _swingAxis; }

private:
    btTypedConstraint* CreateConstraint(btRigidBody& a, btRigidBody& b, const btTransform& frameA,
                                        const btTransform& frameB) const override;
    void ClampLimits();

    glm::vec3 _swingAxis{0.0f, 1.0f, 0.0f};
    float _swingLimit1 = 45.0f;
    float _swingLimit2 = 45.0f;
    float _twistLimit = 30.0f;
};

}  // namespace zr
