// Base of the shapes that make an object solid to rays and bodies. A collider follows its object's
// transform. Under a Rigidbody (on its object or a parent) it belongs to that body: solid convex
// shapes become part of the body, triggers and triangle meshes ride along as separate shapes.
// Without one it is static geometry that is moved whenever its transform moves. A disabled
// collider (or one on an inactive object) is out of the world.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class btCollisionShape;

namespace zr {

class FieldReader;
class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct ColliderRecord;
struct WorldImpl;
}  // namespace physics_detail

class Collider : public Component {
public:
    ~Collider() override;

    // Offset of the shape from the object's origin, in the object's local space.
    const glm::vec3& center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    // A trigger reports overlaps but never pushes; queries skip it when they ignore triggers.
    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    // Surface: friction 0..1 (default 0.6) and bounciness 0..1; a pair uses the average of both.
    float friction() const { return _friction; }
    float bounciness() const { return _bounciness; }
    void SetFriction(float friction);
    void SetBounciness(float bounciness);
    // Resistance to rolling and spinning in place, 0..1 (default 0): without it a sphere or a
    // capsule lying on a floor rolls on for ever. A body takes it from its first collider.
    float rollingFriction() const { return _rollingFriction; }
    void SetRollingFriction(float friction);

    // The body this collider belongs to, or null for static geometry.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the shape as the physics world holds it now; false when the
    // collider is not in the world.
    bool TryGetWorldBounds(glm::vec3& min, glm::vec3& max) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a field that shapes the collider changes.
    void ShapeChanged();
    // Reads center, isTrigger, friction, bounciness and rollingFriction.
    void DeserializeCommon(const FieldReader& in);

private:
    friend struct physics_detail::WorldImpl;

    // A new Bullet shape for the given world scale (absolute values), centred on its own origin;
    // null when there is nothing to collide with (an empty mesh).
    virtual btCollisionShape* CreateShape(const glm::vec3& scale) const = 0;
    // Triangle meshes cannot be part of a moving body; they follow it as separate shapes.
    virtual bool IsConcave() const { return false; }

    glm::vec3 _center{0.0f};
    bool _isTrigger = false;
    float _friction = 0.6f;
    float _bounciness = 0.0f;
    float _rollingFriction = 0.0f;
    PhysicsWorld* _world = nullptr;
    physics_detail::ColliderRecord* _record = nullptr;
};

}  // namespace zr
