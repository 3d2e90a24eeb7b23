/*
 * Connects a collider to the physics world. Enabling looks up the PhysicsWorld service and
 * registers the collider, disabling takes it out, and the setters store their value and pass the
 * change on through ShapeChanged. Attached body and world bounds are read through _record, which
 * this code tests but never sets; while it is null the collider counts as being out of the world.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr {

// The derived part is already gone here, so RemoveCollider must not reach CreateShape, which is
// pure virtual in this class.
Collider::~Collider() {
    if (_record && _world) _world->impl().RemoveCollider(*this);
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider::SetFriction(float friction) {
    _friction = std::clamp(friction, 0.0f, 1.0f);
    ShapeChanged();
}

void Collider::SetBounciness(float bounciness) {
    _bounciness = std::clamp(bounciness, 0.0f, 1.0f);
    ShapeChanged();
}

void Collider::SetRollingFriction(float friction) {
    _rollingFriction = std::clamp(friction, 0.0f, 1.0f);
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return _record && _record->owner ? _record->owner->rigidbody : nullptr;
}

bool Collider::TryGetWorldBounds(glm::vec3& min, glm::vec3& max) const {
    if (!_record || !_world) return false;
    // Sync runs before the shape and pose are read. The shape can still be null afterwards, as
    // with an empty mesh, and min and max are then left untouched.
    _world->impl().Sync();
    if (!_record->shape) return false;
    btTransform pose;
    if (_record->object) {
        pose = _record->object->getWorldTransform();
    } else if (_record->owner && _record->owner->inWorld && _record->childIndex >= 0) {
        // For a part of a compound body the child transform takes the shape into body space and
        // the body's pose takes that to the world, so the order of the product matters.
        pose = _record->owner->body->getWorldTransform() *
               _record->owner->compound->getChildTransform(_record->childIndex);
    } else {
        return false;
    }
    btVector3 lo, hi;
    _record->shape->getAabb(pose, lo, hi);
    min = physics_detail::ToGlm(lo);
    max = physics_detail::ToGlm(hi);
    return true;
}

void Collider::OnEnable() {
    _world = &Engine::Current().Service<PhysicsWorld>();
    _world->impl().AddCollider(*this);
    // Must stay paired with the -1 in OnDisable, or the transform's count drifts.
    transform().CountPhysics(1);
}

void Collider::OnDisable() {
    if (_world) _world->impl().RemoveCollider(*this);
    transform().CountPhysics(-1);
}

void Collider::ShapeChanged() {
    if (_record && _world) _world->impl().ColliderChanged(*this);
}

// Writes the fields without calling ShapeChanged, so a collider already in the world is not
// updated by it.
void Collider::DeserializeCommon(const FieldReader& in) {
    in.Read("center", _center);
    in.Read("isTrigger", _isTrigger);
    if (in.Read("friction", _friction)) _friction = std::clamp(_friction, 0.0f, 1.0f);
    if (in.Read("bounciness", _bounciness)) _bounciness = std::clamp(_bounciness, 0.0f, 1.0f);
    if (in.Read("rollingFriction", _rollingFriction)) _rollingFriction = std::clamp(_rollingFriction, 0.0f, 1.0f);
}

}  // namespace zr
