/*
 * Builds a Bullet sphere from a radius kept at zero or above and the largest axis of the given
 * scale.
 */
#include "engine/physics/SphereCollider.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

#include "engine/assets/FieldReader.h"

namespace zr {

void SphereCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void SphereCollider::Deserialize(const FieldReader& in) {
    DeserializeCommon(in);
    if (in.Read("radius", _radius)) _radius = std::max(_radius, 0.0f);
}

btCollisionShape* SphereCollider::CreateShape(const glm::vec3& scale) const {
    float largest = std::max({scale.x, scale.y, scale.z});
    // Radius 0.5 at scale (1, 3, 2) gives 1.5. The floor keeps a zero radius or scale from making
    // a sphere without size.
    return new btSphereShape(std::max(_radius * largest, 1e-4f));
}

}  // namespace zr
