/*
 * Keeps a body's settings and passes forces, velocities and poses to its Bullet body. Setters that
 * affect how the body is built store the value and call Rebuild, which tells the world. Most other
 * calls go through Body(), which syncs the world first and returns null when nothing is simulated;
 * readers then fall back on the stored fields or the transform. Bullet's origin is the centre of
 * mass, not the object's origin, so positions are converted on the way out.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace zr {

using physics_detail::ToBt;
using physics_detail::ToGlm;

namespace {

// The world-space inertia tensor (not its inverse, which Bullet keeps).
btMatrix3x3 WorldInertia(const btRigidBody& b) {
    // Bullet keeps local inertia as three diagonal values. R * D * transpose(R) turns them to
    // world axes, which a world-space torque needs.
    btVector3 local = b.getLocalInertia();
    btMatrix3x3 rotation = b.getWorldTransform().getBasis();
    btMatrix3x3 diagonal(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
    return rotation * diagonal * rotation.transpose();
}

}  // namespace

Rigidbody::~Rigidbody() {
    // Covers a body destroyed while it still holds a record.
    if (_record && _world) _world->impl().RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    _world = &Engine::Current().Service<PhysicsWorld>();
    _world->impl().AddBody(*this);
    // Paired with the -1 in OnDisable; the two must stay balanced.
    transform().CountPhysics(1);
}

void Rigidbody::OnDisable() {
    if (_world) _world->impl().RemoveBody(*this);
    transform().CountPhysics(-1);
}

btRigidBody* Rigidbody::Body() const {
    if (!_record || !_world) return nullptr;
    _world->impl().Sync();  // a body made this frame exists from now on
    // Tested again because the sync above may have changed the record. A body without any solid
    // shape has a record but is not in the world, so it gives null too.
    return _record && _record->inWorld ? _record->body.get() : nullptr;
}

void Rigidbody::Rebuild() {
    if (_record && _world) _world->impl().BodyChanged(*this);
}

void Rigidbody::SetMass(float kilograms) {
    // Bullet reads a mass of 0 as immovable, so the floor keeps a dynamic body dynamic.
    _mass = std::max(kilograms, 1e-4f);
    Rebuild();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    // Copied before the flag flips, so the fields hold the velocities the body had in its old
    // mode.
    if (btRigidBody* b = Body()) {
        _velocity = ToGlm(b->getLinearVelocity());
        _angularVelocity = ToGlm(b->getAngularVelocity());
    }
    _isKinematic = kinematic;
    Rebuild();
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    Rebuild();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    Rebuild();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionMode = mode;
    Rebuild();
}

glm::vec3 Rigidbody::velocity() const {
    btRigidBody* b = Body();
    return b ? ToGlm(b->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& metresPerSecond) {
    // Stored whatever the state of the body: CreateBulletBody hands the value to Bullet when it
    // first makes the body.
    _velocity = metresPerSecond;
    if (btRigidBody* b = Body(); b && !_isKinematic) {
        b->setLinearVelocity(ToBt(metresPerSecond));
        // Setting a velocity does not wake a sleeping Bullet body, so it is woken by hand here and
        // in the force methods.
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    btRigidBody* b = Body();
    return b ? ToGlm(b->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& radiansPerSecond) {
    _angularVelocity = radiansPerSecond;
    if (btRigidBody* b = Body(); b && !_isKinematic) {
        b->setAngularVelocity(ToBt(radiansPerSecond));
        b->activate(true);
    }
}

glm::vec3 Rigidbody::position() const {
    btRigidBody* b = Body();
    return b ? ToGlm(physics_detail::ObjectPose(*_record, b->getWorldTransform()).getOrigin())
             : transform().position();
}

glm::vec3 Rigidbody::centerOfMass() const {
    // Called only for its sync, which refreshes the record's centre. The record is read even when
    // the body is not in the world.
    Body();
    return _record ? _record->centerOfMass : glm::vec3(0.0f);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    btRigidBody* b = Body();
    // The stored centre is free of scale, so rotating it and adding the position is enough.
    return b ? ToGlm(b->getCenterOfMassPosition()) : transform().position() + transform().rotation() * centerOfMass();
}

void Rigidbody::SetShapeLayers(int mask) {
    if (_shapeLayers == mask) return;
    _shapeLayers = mask;
    if (_record && _world) _world->impl().ShapeLayersChanged(*this);
}

glm::quat Rigidbody::rotation() const {
    btRigidBody* b = Body();
    // Needs no ObjectPose, since the compound is only shifted to its centre of mass and never
    // turned.
    return b ? ToGlm(b->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || _isKinematic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass, so multiplying first cancels it: 5 on a 2 kg body
            // applies 10 N and gives 5 m/s².
            b->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            b->setLinearVelocity(b->getLinearVelocity() + f);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeForce(const glm::vec3& localForce, ForceMode mode) {
    AddForce(rotation() * localForce, mode);
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || _isKinematic) return;
    // Bullet wants the point as an offset from the centre of mass in world axes, not as a world
    // position.
    const btVector3 arm = ToBt(worldPoint) - b->getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            b->applyForce(f, arm);
            break;
        case ForceMode::Acceleration:
            b->applyForce(f * _mass, arm);
            break;
        case ForceMode::Impulse:
            b->applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // The linear velocity changes by exactly the given vector; the spin that comes with it
            // still depends on the inertia.
            b->applyImpulse(f * _mass, arm);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || _isKinematic) return;
    const btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Torque is inertia times angular acceleration, so the same input turns light and
            // heavy bodies alike.
            b->applyTorque(WorldInertia(*b) * t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Setting the velocity directly bypasses Bullet's angular factor, so it is applied
            // here; with rotation frozen it is 0 and nothing turns.
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    b->activate(true);
}

void Rigidbody::AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode) {
    AddTorque(rotation() * localTorque, mode);
}

void Rigidbody::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* b = Body();
    if (!b || _isKinematic) return;
    const glm::vec3 centre = ToGlm(b->getCenterOfMassPosition());
    // Range and fall-off use the true blast position; the lowered one below only sets the
    // direction. With radius 4 and distance 1 the push is 0.75 of the full force.
    const float distance = glm::length(centre - position);
    if (radius > 0 && distance > radius) return;
    const float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    // Lowering the apparent centre tilts the push upwards.
    glm::vec3 away = centre - (position - glm::vec3(0.0f, upwardsModifier, 0.0f));
    float length = glm::length(away);
    // With the blast 3 m to the side and a modifier of 3, away is (3, 3, 0), a push at 45 degrees.
    // When the two centres coincide there is no direction to normalise, so the push goes straight
    // up.
    away = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    AddForce(away * force * falloff, mode);
}

void Rigidbody::MovePosition(const glm::vec3& target) {
    if (!_record) return;
    // Only notes the target for the world to pick up; a second call before then replaces the
    // first.
    _record->hasMovePosition = true;
    _record->movePosition = target;
}

void Rigidbody::MoveRotation(const glm::quat& target) {
    if (!_record) return;
    _record->hasMoveRotation = true;
    _record->moveRotation = glm::normalize(target);
}

void Rigidbody::Sleep() {
    btRigidBody* b = Body();
    if (!b || _isKinematic) return;
    // Cleared first, or the body would carry on with its old motion when woken.
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    btRigidBody* b = Body();
    if (b && !_isKinematic) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Body();
    return b && !_isKinematic && b->getActivationState() == ISLAND_SLEEPING;
}

bool Rigidbody::SteppedStill(float speed, float angularSpeed) const {
    // Reads the record directly because Body() would sync the whole world. Without a simulated
    // body the stored velocities are judged instead.
    const btRigidBody* b = _record && _world && _record->inWorld ? _record->body.get() : nullptr;
    if (!b) return glm::length(_velocity) <= speed && glm::length(_angularVelocity) <= angularSpeed;
    if (!_isKinematic && b->getActivationState() == ISLAND_SLEEPING) return true;
    return b->getLinearVelocity().length() <= speed && b->getAngularVelocity().length() <= angularSpeed;
}

void Rigidbody::Deserialize(const FieldReader& in) {
    // The same floor as SetMass, since this writes the field without going through the setter.
    if (in.Read("mass", _mass)) _mass = std::max(_mass, 1e-4f);
    in.Read("isKinematic", _isKinematic);
    in.Read("useGravity", _useGravity);
    if (in.Read("drag", _drag)) _drag = std::max(_drag, 0.0f);
    if (in.Read("angularDrag", _angularDrag)) _angularDrag = std::max(_angularDrag, 0.0f);
    in.Read("freezeRotation", _freezeRotation);
    in.ReadEnum(
        "collisionDetectionMode", _collisionMode,
        {{"Discrete", CollisionDetectionMode::Discrete}, {"Continuous", CollisionDetectionMode::Continuous}});
    in.Read("velocity", _velocity);
    LayerMask::Read(in, "shapeLayers", _shapeLayers);
}

}  // namespace zr
