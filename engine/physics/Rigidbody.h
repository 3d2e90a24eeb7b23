// A body moved by the physics simulation (dynamic) or by its transform (kinematic). Its shape is
// the colliders of its object and of children that have no body of their own, on the layers of
// `shapeLayers`; its centre of mass is the middle of that shape. Colliders on other layers ride
// along for rays and triggers only (the hit boxes on a ragdoll's bones). The world steps bodies at
// the fixed step and writes their pose back to the transform; moving the transform by hand
// teleports the body. Angles are radians, masses kilograms, distances metres.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;

namespace zr {

class FieldReader;
class PhysicsWorld;
namespace physics_detail {
struct BodyRecord;
struct WorldImpl;
}  // namespace physics_detail

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return _mass; }
    void SetMass(float kilograms);  // clamped to at least 1e-4
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    // Linear and angular drag: the velocity loses drag × dt of itself each step (≥ 0).
    float drag() const { return _drag; }
    float angularDrag() const { return _angularDrag; }
    void SetDrag(float drag) { _drag = drag < 0 ? 0 : drag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0 ? 0 : drag; }
    bool freezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode collisionDetectionMode() const { return _collisionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);
    // Layers whose colliders make the body's shape (a layer mask; default every layer).
    int shapeLayers() const { return _shapeLayers; }
    void SetShapeLayers(int mask);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& metresPerSecond);
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    // Pose of the body as the simulation holds it.
    glm::vec3 position() const;
    glm::quat rotation() const;
    // The centre of the body's shape, in its object's space (unscaled) and in the world.
    glm::vec3 centerOfMass() const;
    glm::vec3 worldCenterOfMass() const;

    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const glm::vec3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const glm::vec3& localTorque, ForceMode mode = ForceMode::Force);
    // Pushes the body away from `position`: full `force` at the centre falling linearly to 0 at
    // `radius` (0 = no fall-off); nothing beyond it. `upwardsModifier` lowers the apparent centre
    // by that many metres, so the push also lifts.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Moves the body to this pose during the next step; a kinematic body pushes what it meets.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // Whether the last step left the body asleep or slower than both speeds, read without first
    // bringing the world up to date with what moved since: for watchers that look every step.
    bool SteppedStill(float speed, float angularSpeed) const;

    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::WorldImpl;

    // The Bullet body after bringing the world up to date, or null when it is not simulated.
    btRigidBody* Body() const;
    void Rebuild();

    float _mass = 1.0f;
    bool _isKinematic = false;
    bool _useGravity = true;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    CollisionDetectionMode _collisionMode = CollisionDetectionMode::Discrete;
    int _shapeLayers = -1;
    // Velocities while the body is not simulated; handed to it when it is built.
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    PhysicsWorld* _world = nullptr;
    physics_detail::BodyRecord* _record = nullptr;
};

}  // namespace zr
