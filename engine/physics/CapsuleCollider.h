// A capsule collider: `height` is the full height end to end (at least 2 × radius) along the
// local axis `direction` (0 = X, 1 = Y, 2 = Z).
#pragma once

#include "engine/physics/Collider.h"

namespace zr {

class CapsuleCollider : public Collider {
public:
    float radius() const { return _radius; }
    float height() const { return _height; }
    int direction() const { return _direction; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(int axis);  // 0, 1 or 2; anything else is Y

    void Deserialize(const FieldReader& in);

private:
    btCollisionShape* CreateShape(const glm::vec3& scale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace zr
