/*
 * Switches a character's bone bodies between animation and physics and detects when they settle.
 * Awake records the bodies with their local poses; the other methods work on that list, and
 * Animate restores those poses. While simulated, FixedUpdate times how long all bodies have been
 * still, then puts them to sleep and raises CameToRest.
 */
#include "kit/ragdoll/Ragdoll.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace zr {

void Ragdoll::Awake() {
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) {
        // Taken before physics can move the bones, since this is the pose Animate goes back to.
        const Transform& t = body->transform();
        _bones.push_back({body, t.localPosition(), t.localRotation()});
    }
    // Deserialize may already have set the flag, in which case the ragdoll starts out limp.
    if (_simulated)
        Simulate();
    else
        SetKinematic(true);
}

std::vector<Rigidbody*> Ragdoll::bodies() const {
    std::vector<Rigidbody*> out;
    for (const Bone& bone : _bones)
        if (Rigidbody* body = bone.body.Get()) out.push_back(body);
    return out;
}

void Ragdoll::SetKinematic(bool kinematic) {
    for (Rigidbody* body : bodies()) body->SetIsKinematic(kinematic);
}

void Ragdoll::Simulate(const glm::vec3& velocity) {
    // The animator stops first so that it does not go on posing bones that physics now moves.
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(false);
    SetKinematic(false);
    for (Rigidbody* body : bodies()) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(glm::vec3(0.0f));
    }
    _simulated = true;
    // Rest is timed afresh, so a second Simulate can raise CameToRest again.
    _atRest = false;
    _stillFor = 0.0f;
}

void Ragdoll::Animate() {
    // Kinematic before the pose is restored, so the simulation no longer drives the bones; the
    // animator takes over last.
    SetKinematic(true);
    for (const Bone& bone : _bones) {
        if (Rigidbody* body = bone.body.Get()) {
            body->transform().SetLocalPosition(bone.localPosition);
            body->transform().SetLocalRotation(bone.localRotation);
        }
    }
    if (auto* animator = GetComponent<Animator>()) animator->SetEnabled(true);
    _simulated = false;
    _atRest = false;
    _stillFor = 0.0f;
}

void Ragdoll::AddExplosionForce(float force, const glm::vec3& position, float radius, float upwardsModifier,
                                ForceMode mode) {
    for (Rigidbody* body : bodies()) body->AddExplosionForce(force, position, radius, upwardsModifier, mode);
}

void Ragdoll::AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& point) {
    Rigidbody* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Rigidbody* body : bodies()) {
        const glm::vec3 offset = body->worldCenterOfMass() - point;
        // Squared distance gives the same order without a root: 0.3 m and 0.5 m compare as 0.09
        // and 0.25.
        const float distance = glm::dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = body;
        }
    }
    if (nearest) nearest->AddForceAtPosition(impulse, point, ForceMode::Impulse);
}

bool Ragdoll::AllStill() const {
    // What the last step left is enough here: asking the body would first bring the whole world
    // up to date with every moved collider, each step, also at rest.
    for (const Bone& bone : _bones)
        if (const Rigidbody* body = bone.body.Get(); body && !body->SteppedStill(_restSpeed, _restAngularSpeed))
            return false;
    // Also reached with no live bodies, so an empty ragdoll counts as still.
    return true;
}

void Ragdoll::FixedUpdate() {
    if (!_simulated) return;
    if (!AllStill()) {
        // One moving body restarts the wait: with 0.3 s of rest time and 0.02 s steps, about 15
        // still steps in a row are needed.
        _stillFor = 0.0f;
        _atRest = false;
        return;
    }
    _stillFor += Time::fixedDeltaTime();
    // Once at rest, this keeps the sleep and the event from repeating each step until something
    // moves.
    if (_atRest || _stillFor < _restTime) return;
    // A pile of jointed bodies never quite stops twitching; once it looks still it sleeps until
    // something pushes it again.
    for (Rigidbody* body : bodies()) body->Sleep();
    _atRest = true;
    CameToRest.Raise();
}

void Ragdoll::Deserialize(const FieldReader& in) {
    in.Read("simulated", _simulated);
    in.Read("restSpeed", _restSpeed);
    in.Read("restAngularSpeed", _restAngularSpeed);
    in.Read("restTime", _restTime);
}

}  // namespace zr
