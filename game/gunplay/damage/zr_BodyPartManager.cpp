/*
 * Prepares a player's body to be hit and later carries it through death. SetUpHitBoxes puts a
 * zr_BodyPart on each listed bone that has a collider and fills HitBoxs, which those parts read
 * back by index. On death, Fall detaches the body and starts the ragdoll, and then a routine waits
 * for removal or for the respawn. The routines that finish end in RemoveBody, which returns the
 * body to its pool or destroys it.
 */
#include "game/gunplay/damage/zr_BodyPartManager.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "game/gunplay/damage/DeathRules.h"
#include "game/gunplay/damage/zr_BodyPart.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/SceneObjectPool.h"
#include "kit/camera/KillCamera.h"
#include "kit/ragdoll/Ragdoll.h"

namespace zr {

using B = HumanBodyBones;

// The order matters, because a part's identifier is its box's place in the list built from these
// bones.
const std::vector<HumanBodyBones>& zr_BodyPartManager::HitBoxBones() {
    // The chest, armoured like the head, comes last so the other boxes keep their places.
    static const std::vector<HumanBodyBones> bones{
        B::LeftUpperLeg, B::LeftLowerLeg, B::RightUpperLeg, B::RightLowerLeg, B::Spine,        B::LeftUpperArm,
        B::LeftLowerArm, B::Head,         B::RightUpperArm, B::RightLowerArm, B::Chest};
    return bones;
}

void zr_BodyPartManager::Deserialize(const FieldReader& in) {
    in.Read("ApplyVelocityToRagdoll", ApplyVelocityToRagdoll);
}

void zr_BodyPartManager::Awake() {
    if (!PlayerAnimation) PlayerAnimation = GetComponent<Animator>();
    SetUpHitBoxes();
}

void zr_BodyPartManager::SetUpHitBoxes() {
    const Animator* bones = PlayerAnimation.Get();
    if (!bones) return;
    // The list is rebuilt from nothing, so this can run again on the same body, as
    // SetThirdCharacter does. Without an animator the method has already returned and the old list
    // stays.
    HitBoxs.clear();
    if (gameObject().GetComponentsInChildren<Collider>(true).empty()) {
        Log::Warning("This player has not been ragdolled yet.");
        return;
    }
    // Health is looked up on the root object, so the body must hang under its player at this
    // point. With no health there, the parts are set up but their hits go nowhere.
    auto* health = transform().root()->gameObject().GetComponent<zr_PlayerHealthManager>();
    for (HumanBodyBones bone : HitBoxBones()) {
        Transform* t = bones->GetBoneTransform(bone);
        Collider* collider = t ? t->gameObject().GetComponent<Collider>() : nullptr;
        if (!collider) {
            Log::Warning("The bone: " + std::string(HumanBodyBoneName(bone)) + " doesn't have a collider.");
            continue;
        }
        GameObject& object = collider->gameObject();
        object.SetLayer(Layers::Player);
        object.SetTag("BodyPart");
        BodyHitBox box;
        box.Bone = static_cast<int>(bone);
        box.DamageMultiplier = BodyHitBox::MultiplierFor(box.Bone);
        box.collider = collider;
        HitBoxs.push_back(box);
        auto* part = object.GetComponent<zr_BodyPart>();
        if (!part) part = object.AddComponent<zr_BodyPart>();
        // The index is the place in HitBoxs, not in HitBoxBones(). If the left lower leg has no
        // collider it is skipped, and the right upper leg gets 1 instead of 2.
        part->Init(static_cast<int>(HitBoxs.size()) - 1, *this, health);
    }
    CollectBodies();
    if (Transform* hand = bones->GetBoneTransform(B::RightHand)) RightHand = &hand->gameObject();
    if (Transform* hips = bones->GetBoneTransform(B::Hips)) PelvisBone = &hips->gameObject();
}

void zr_BodyPartManager::CollectBodies() {
    rigidBodys.clear();
    for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true))
        rigidBodys.emplace_back(body);
}

// --- the fall ------------------------------------------------------------------------------------

void zr_BodyPartManager::Fall(const glm::vec3& hitPos, const glm::vec3& velocity, bool isExplosion) {
    // The body leaves the player's hierarchy before it falls, so it can stay behind on its own
    // until it is removed.
    transform().SetParent(nullptr, true);
    Velocity = velocity;
    _ragdolled = true;
    Ragdoll* ragdoll = GetComponent<Ragdoll>();
    if (!ragdoll) {
        // With no ragdoll to simulate, switching the animator off at least stops the body from
        // being animated further.
        if (Animator* a = PlayerAnimation.Get()) a->SetEnabled(false);
        return;
    }
    ragdoll->Simulate(ApplyVelocityToRagdoll ? velocity : glm::vec3(0.0f));
    if (isExplosion)
        ragdoll->AddExplosionForce(zr_PlayerHealthManager::kExplosiveRagdollForce, hitPos,
                                   zr_PlayerHealthManager::kExplosiveRagdollRadius);
}

void zr_BodyPartManager::SetLocalRagdoll(const glm::vec3& hitPos, GameObject* netRoot,
                                         const glm::vec3& velocity, bool isExplosion) {
    Fall(hitPos, velocity, isExplosion);
    // When guns are not dropped, the net root is attached to the right hand so that it follows the
    // falling body.
    if (netRoot && !zr_GameData::Instance()->DropGunOnDeath)
        if (GameObject* hand = RightHand.Get()) netRoot->transform().SetParent(&hand->transform(), true);
    // In these modes the player waits for the next round, so no respawn countdown starts and the
    // body is removed after a fixed time.
    if (DeathRules::SpawnsAfterRoundFinish()) {
        if (KillCamera* camera = KillCameraCache.Get()) camera->ShowScreen(false);
        StartRoutine(RemoveLater(kRemoveAfterRoundDeath));
        return;
    }
    StartRoutine(RespawnCountdown());
}

// Used without a velocity or a respawn; unless autoDestroy is set, the body lies there until
// something else removes it.
void zr_BodyPartManager::Ragdolled(const glm::vec3& hitPos, bool isExplosion, bool autoDestroy) {
    Fall(hitPos, glm::vec3(0.0f), isExplosion);
    if (autoDestroy) StartRoutine(RemoveLater(kAutoDestroyAfter));
}

void zr_BodyPartManager::DisableLocalRagdoll() {
    if (Ragdoll* ragdoll = GetComponent<Ragdoll>()) ragdoll->Animate();
    _ragdolled = false;
}

void zr_BodyPartManager::SetThirdCharacter() {
    SetUpHitBoxes();
    DisableLocalRagdoll();
}

Routine zr_BodyPartManager::RemoveLater(float seconds) {
    co_await Seconds{seconds};
    // This comes last because it may destroy the object that the routine runs on.
    RemoveBody();
}

void zr_BodyPartManager::RemoveBody() {
    // Only a body that carries the name of an existing pool is kept for reuse.
    if (pooledName.empty() || !SceneObjectPool::Pool().count(pooledName)) {
        Object::Destroy(&gameObject());
        return;
    }
    // The ragdoll is switched back to animation and the camera handle dropped, so the next user of
    // the body does not inherit this death.
    DisableLocalRagdoll();
    KillCameraCache.Reset();
    // The pool's name goes back on the object before the push, which is given nothing but the
    // object.
    gameObject().SetName(pooledName);
    pooledName.clear();
    SceneObjectPool::PushBackObject(&gameObject());
}

// --- the respawn ---------------------------------------------------------------------------------

Routine zr_BodyPartManager::RespawnCountdown() {
    const float wait = zr_GameData::Instance()->PlayerRespawnTime;
    // The wait is split so the camera fades out during its last third: a respawn time of 6 gives 4
    // seconds, the fade, then 2 more. A finished game skips the fade.
    co_await Seconds{wait * 2 / 3};
    zr_GameManager* manager = zr_GameManager::Instance();
    if (KillCamera* camera = KillCameraCache.Get(); camera && !(manager && manager->GameFinish))
        camera->FadeOut();
    co_await Seconds{wait / 3};
    // The manager is fetched again because it may have gone away during the wait.
    manager = zr_GameManager::Instance();
    if (!manager) co_return;
    if (!manager->SpawnPlayer(manager->LocalPlayerTeam())) {
        // Someone else brings the player back (a round start, say): clean up then.
        co_await Until{[] {
            // The lambda asks for the manager on each check instead of holding a pointer across
            // the wait.
            const zr_GameManager* m = zr_GameManager::Instance();
            return m && m->IsLocalPlayerAlive();
        }};
    }
    EndDeath();
}

void zr_BodyPartManager::EndDeath() {
    // The camera is dealt with before RemoveBody, which clears its handle when the body goes back
    // to a pool.
    if (KillCamera* camera = KillCameraCache.Get()) {
        camera->ShowScreen(false);
        Object::Destroy(&camera->gameObject());
    }
    RemoveBody();
}

}  // namespace zr
