// A box collider: `size` is the full edge length on each local axis, before the object's scale.
#pragma once

#include "engine/physics/Collider.h"

namespace zr {

class BoxCollider : public Collider {
public:
    const glm::vec3& size() const { return _size; }
    void SetSize(const glm::vec3& size);

    void Deserialize(const FieldReader& in);

private:
    btCollisionShape* CreateShape(const glm::vec3& scale) const override;

    glm::vec3 _size{1.0f};
};

}  // namespace zr
