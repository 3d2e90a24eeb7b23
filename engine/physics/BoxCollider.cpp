/*
 * Keeps a box's edge lengths non-negative and builds the matching Bullet shape at the object's
 * scale.
 */
#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/physics/internal/BulletMath.h"

namespace zr {

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = glm::abs(size);
    ShapeChanged();
}

void BoxCollider::Deserialize(const FieldReader& in) {
    DeserializeCommon(in);
    if (in.Read("size", _size)) _size = glm::abs(_size);
}

btCollisionShape* BoxCollider::CreateShape(const glm::vec3& scale) const {
    // Bullet takes half extents; the floor keeps a flat box from having zero thickness.
    glm::vec3 half = glm::max(_size * scale * 0.5f, glm::vec3(1e-4f));
    auto* box = new btBoxShape(physics_detail::ToBt(half));
    // Bullet keeps the margin inside the box; thin boxes need a thinner one.
    float smallest = std::min({half.x, half.y, half.z});
    // A 1 m cube gets 0.04, a plate 0.02 thick gets 0.005.
    box->setMargin(std::min(0.04f, smallest * 0.5f));
    return box;
}

}  // namespace zr
