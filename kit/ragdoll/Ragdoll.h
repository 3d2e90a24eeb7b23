// A character's bone bodies as one ragdoll. Animated: every bone body is kinematic and follows its
// bone wherever the character and its animation put it. Simulated: the bodies are dynamic, held
// together by their joints, and the animator is off. Pushes reach the bone bodies; `isAtRest` and
// `CameToRest` tell when a simulated ragdoll has settled. Sits on the character's root; the bodies
// are every Rigidbody below it.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/physics/PhysicsTypes.h"

namespace zr {

class FieldReader;
class Rigidbody;

class Ragdoll : public Component {
public:
    // Raised once each time a simulated ragdoll settles.
    Event<> CameToRest;

    bool isSimulated() const { return _simulated; }
    // Physics takes the bones; every body starts with `velocity` (m/s), the character's own.
    void Simulate(const glm::vec3& velocity = glm::vec3(0.0f));
    // Back to the animation: the bodies turn kinematic and the bones return to the pose they had
    // when the ragdoll woke, so a body can be used again.
    void Animate();

    // Pushes every bone body away from `position` as Rigidbody::AddExplosionForce does.
    void AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);
    // Pushes the bone body whose centre is nearest `point` with `impulse` (N·s) there: a shot.
    void AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point);

    // Simulated, and every body asleep or slower than the rest speeds for `restTime`; then the
    // bodies are put to sleep until something pushes them.
    bool isAtRest() const { return _atRest; }
    // Below both speeds a body counts as still: m/s and radians/s.
    float restSpeed() const { return _restSpeed; }
    float restAngularSpeed() const { return _restAngularSpeed; }
    float restTime() const { return _restTime; }  // seconds

    // The bone bodies, root first.
    std::vector<Rigidbody*> bodies() const;

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    struct Bone {
        Handle<Rigidbody> body;
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    void SetKinematic(bool kinematic);
    bool AllStill() const;

    std::vector<Bone> _bones;
    bool _simulated = false;
    bool _atRest = false;
    float _stillFor = 0.0f;
    float _restSpeed = 0.2f;
    float _restAngularSpeed = 2.0f;
    float _restTime = 0.3f;
};

}  // namespace zr
