// A player's third-person body: it puts the hit boxes on the body template's bones (each bone's
// collider becomes a zr_BodyPart on the Player layer, ten times the damage on the head) and, when
// the player dies, turns the body into a falling ragdoll (thrown by the blast of an explosive
// kill) and runs the respawn countdown behind the kill camera.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/gunplay/damage/BodyHitBox.h"

namespace zr {

class Animator;
class FieldReader;
class KillCamera;
class Rigidbody;

class zr_BodyPartManager : public Component {
public:
    // The bones that carry hit boxes, in the order their boxes are made.
    static const std::vector<HumanBodyBones>& HitBoxBones();
    static constexpr float kAutoDestroyAfter = 10;  // seconds
    static constexpr float kRemoveAfterRoundDeath = 5;

    std::vector<BodyHitBox> HitBoxs;
    std::vector<Handle<Rigidbody>> rigidBodys;
    bool ApplyVelocityToRagdoll = true;
    glm::vec3 Velocity{0.0f};
    Handle<GameObject> RightHand, PelvisBone;
    Handle<Animator> PlayerAnimation;
    Handle<KillCamera> KillCameraCache;
    // The name of the scene-object pool's entry the body was taken from ("" when it was made
    // on its own): a body taken from the pool goes back to it instead of being destroyed.
    std::string pooledName;

    Animator* animator() const { return PlayerAnimation.Get(); }
    bool isRagdolled() const { return _ragdolled; }

    // Makes the hit boxes from the bones' colliders (warns about a body without colliders and
    // about each bone without one), then collects the bodies, the right hand and the hips.
    void SetUpHitBoxes();
    // The local player's body falls: detached, the animation off, every body dynamic with
    // `velocity` (and the blast at `hitPos` for an explosive kill); then the respawn countdown.
    void SetLocalRagdoll(const glm::vec3& hitPos, GameObject* netRoot, const glm::vec3& velocity,
                         bool isExplosion);
    // Another copy's body falls the same way; with `autoDestroy` it goes 10 s later.
    void Ragdolled(const glm::vec3& hitPos, bool isExplosion, bool autoDestroy);
    // Back to the animation: the bodies follow the bones again.
    void DisableLocalRagdoll();
    // The body's boxes never push the player's own capsule: they are on the Player layer, which
    // the capsule's moves leave out, so there is nothing to do.
    void IgnorePlayerCollider() {}
    // A body worn by another copy: boxes set up, the bones animated.
    void SetThirdCharacter();

    // Fields: "ApplyVelocityToRagdoll".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    void Fall(const glm::vec3& hitPos, const glm::vec3& velocity, bool isExplosion);
    void CollectBodies();
    Routine RespawnCountdown();
    Routine RemoveLater(float seconds);
    void EndDeath();
    void RemoveBody();

    bool _ragdolled = false;
};

}  // namespace zr
