// A sphere collider of `radius` metres; a non-uniform scale takes its largest axis.
#pragma once

#include "engine/physics/Collider.h"

namespace zr {

class SphereCollider : public Collider {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

    void Deserialize(const FieldReader& in);

private:
    btCollisionShape* CreateShape(const glm::vec3& scale) const override;

    float _radius = 0.5f;
};

}  // namespace zr
