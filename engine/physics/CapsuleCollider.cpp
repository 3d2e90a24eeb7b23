/*
 * Holds a capsule's dimensions and axis within range, whether set from code or read from data, and
 * builds the matching Bullet shape.
 */
#include "engine/physics/CapsuleCollider.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>

#include "engine/assets/FieldReader.h"

namespace zr {

void CapsuleCollider::SetRadius(float radius) {
    _radius = std::max(radius, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = std::max(height, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = axis >= 0 && axis <= 2 ? axis : 1;
    ShapeChanged();
}

void CapsuleCollider::Deserialize(const FieldReader& in) {
    DeserializeCommon(in);
    if (in.Read("radius", _radius)) _radius = std::max(_radius, 0.0f);
    if (in.Read("height", _height)) _height = std::max(_height, 0.0f);
    if (in.Read("direction", _direction) && (_direction < 0 || _direction > 2)) {
        // Reported before the reset to Y, so the message shows the value that was read.
        in.ReportWrongValue("direction", std::to_string(_direction));
        _direction = 1;
    }
}

btCollisionShape* CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const int a = _direction, b = (a + 1) % 3, c = (a + 2) % 3;
    // A capsule stays round, so the larger of the two scales across its axis sets the radius.
    float radius = std::max(_radius * std::max(scale[b], scale[c]), 1e-4f);
    // A height of 2 with radius 0.5 leaves 1 between the centres; a height of 0.8 would leave less
    // than nothing, so it becomes a sphere.
    float height = _height * scale[a];
    // Bullet's height runs between the two sphere centres.
    float between = std::max(height - 2.0f * radius, 0.0f);
    if (a == 0) return new btCapsuleShapeX(radius, between);
    if (a == 2) return new btCapsuleShapeZ(radius, between);
    return new btCapsuleShape(radius, between);
}

}  // namespace zr
