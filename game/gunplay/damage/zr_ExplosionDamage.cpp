/*
 * Sets off one blast each time its object is enabled, then hands the object back. OnEnable listens
 * for the projectile that made this object and also starts a routine that waits one frame;
 * whichever acts first calls Explode, and _exploded keeps the other from setting it off again.
 * SetUp has to run before Explode, because the damage, the wall test and the camera shake all read
 * the members it fills in. After the blast a timed routine returns the object to the pool or
 * destroys it.
 */
#include "game/gunplay/damage/zr_ExplosionDamage.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "game/gunplay/damage/IAIShooterHealth.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/match/RoomMembersController.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameManager.h"
#include "game/storage/MathExtensions.h"
#include "game/weapons/DamageData.h"
#include "kit/pool/ObjectPool.h"
#include "kit/projectile/Projectile.h"

namespace zr {
namespace {

// Walls (the Default layer) shield from a blast; floors, bodies and props do not.
constexpr int kShieldMask = 1 << Layers::Default;

}  // namespace

void zr_ExplosionDamage::Deserialize(const FieldReader& in) {
    in.ReadEnum("m_Type", m_Type, {{"Normal", Type::Normal}, {"Shake", Type::Shake}});
    in.Read("explosionDamage", explosionDamage);
    in.Read("explosionRadius", explosionRadius);
    in.Read("DisappearIn", DisappearIn);
    std::string shaker;
    // An empty path means no shake. A preset that can't be loaded is logged and leaves
    // shakerPresent null, which Shake takes as nothing to do.
    if (in.Read("shakerPresent", shaker) && !shaker.empty()) {
        shakerPresent = Resources::Load<ShakerPresent>(shaker);
        if (!shakerPresent)
            Log::Error("[zr_ExplosionDamage] " + in.Describe("shakerPresent") + ": no preset \"" + shaker +
                       "\"");
    }
    in.Read("shakerKey", shakerKey);
    in.Read("WeaponID", WeaponID);
    in.Read("isNetwork", isNetwork);
    in.Read("WeaponName", WeaponName);
}

// Scales by the share of the radius still left beyond the target: 100 damage with a radius of 5
// gives 60 at 2 metres (100 * 3 / 5) and 0 at 5 metres.
int zr_ExplosionDamage::PlayerDamage(float explosionDamage, float explosionRadius, float distance) {
    // Guards the division below; a blast without a radius does no damage.
    if (explosionRadius <= 0) return 0;
    const int full = MathExtensions::ToInt(explosionDamage);
    const int scaled =
        MathExtensions::ToInt(explosionDamage * (explosionRadius - distance) / explosionRadius);
    // Past the edge the formula turns negative (6 metres in the example above gives -20), and the
    // clamp makes that 0 so it can't heal.
    return std::clamp(scaled, 0, full);
}

void zr_ExplosionDamage::OnEnable() {
    // A pooled object is enabled again for each use, so the flag must be cleared here or the
    // second blast would never happen.
    _exploded = false;
    // A projectile that made this explosion arms it in the same frame; one placed on its own
    // goes off with its own numbers on its first frame.
    _projectile = Projectile::onExploded().Scoped(
        [this](const Projectile& projectile, const glm::vec3&, GameObject* made) {
            // The event is shared by all projectiles, so this answers only for the one that made
            // this very object. Once exploded, the numbers must not change either.
            if (made != &gameObject() || _exploded) return;
            SetUp(projectile.data(), projectile.explosionRadius);
            Explode();
        });
    // Waiting a frame gives the projectile's event time to arrive first with the real numbers.
    StartRoutine(ExplodeIfNotArmed());
}

void zr_ExplosionDamage::OnDisable() {
    // The handler holds `this`; without the reset an object resting in the pool would still hear
    // projectiles explode.
    _projectile.Reset();
}

Routine zr_ExplosionDamage::ExplodeIfNotArmed() {
    co_await Frame{};
    if (!_exploded) Explode();
}

void zr_ExplosionDamage::SetUp(const ProjectileData& shot, float radius) {
    const zr_GameManager* manager = zr_GameManager::Instance();
    const int local = manager ? manager->LocalPlayerViewID() : zr_GameManager::kLocalPlayerViewID;
    explosionDamage = shot.damage;
    explosionRadius = radius;
    WeaponID = shot.weaponId;
    WeaponName = shot.weaponName;
    ActorViewID = shot.shooterViewId;
    isNetwork = shot.isNetwork;
    // Every shooter that isn't the local player counts as a bot here, and BotName is filled in
    // only for those.
    isFromBot = shot.shooterViewId != local;
    BotName = isFromBot ? shot.shooterName : std::string();
    // Cleared first, so a reused explosion doesn't keep the last thrower's team when the room has
    // no member with this view id.
    AITeam = Team::None;
    if (const RoomMembersController* members = manager ? manager->RoomMembersController() : nullptr)
        if (const RoomMember* thrower = members->Get(shot.shooterViewId)) AITeam = thrower->Team;
}

void zr_ExplosionDamage::Explode() {
    if (_exploded) return;
    // Set before any damage is dealt, so a call that comes back here during the blast returns at
    // once.
    _exploded = true;
    // A network shot or a Shake explosion hurts no one here, but still shakes the camera and
    // disappears.
    if (!isNetwork && m_Type == Type::Normal) DamageEnemies();
    Shake();
    StartRoutine(DisappearLater());
}

void zr_ExplosionDamage::DamageEnemies() {
    zr_GameManager* manager = zr_GameManager::Instance();
    const RoomMembersController* members = manager ? manager->RoomMembersController() : nullptr;
    if (!members) return;
    const glm::vec3 centre = transform().position();
    // Distances are compared squared, which spares a square root for targets out of reach. With a
    // radius of 5 the limit is 25, and an enemy exactly on the edge is still inside.
    const float reach = explosionRadius * explosionRadius;
    for (RoomMember* enemy : members->GetEnemies(ActorViewID)) {
        GameObject* object = enemy->Transform.Get();
        if (!object) continue;
        const glm::vec3 offset = object->transform().position() - centre;
        const float distanceSq = glm::dot(offset, offset);
        if (distanceSq > reach) continue;
        // Reach is measured to the enemy's own position, but the wall test aims at its AimTarget
        // when it has one.
        const GameObject* aim = enemy->AimTarget ? enemy->AimTarget.Get() : object;
        if (Physics::Linecast(centre, aim->transform().position(), kShieldMask,
                              QueryTriggerInteraction::Ignore))
            continue;
        if (enemy->IsBot) {
            // Bots get the whole damage at any distance within the radius, with the fraction cut
            // off: 99.9 becomes 99.
            if (auto* health = object->GetComponent<IAIShooterHealth>())
                health->DoDamage(std::trunc(explosionDamage), WeaponName.empty() ? "Grenade" : WeaponName,
                                 centre, ActorViewID, isFromBot, AITeam, false, 0);
        } else if (auto* health = object->GetComponent<zr_PlayerHealthManager>()) {
            DamageData hit;
            // The falloff needs the real distance, so the root is taken only for this branch.
            hit.Damage =
                static_cast<float>(PlayerDamage(explosionDamage, explosionRadius, std::sqrt(distanceSq)));
            // Holds the position of the blast, not a unit vector: the health manager points the
            // damage indicator with it and, on death, passes it to the ragdoll as the hit
            // position.
            hit.Direction = centre;
            hit.From = isFromBot ? BotName : manager->LocalZOLTPlayer()->Name;
            hit.Cause = isFromBot ? DamageCause::Bot : DamageCause::Explosion;
            hit.GunID = WeaponID;
            hit.ActorViewID = ActorViewID;
            health->GetDamage(hit);
        }
    }
}

void zr_ExplosionDamage::Shake() {
    if (!shakerPresent) return;
    const zr_GameManager* manager = zr_GameManager::Instance();
    const GameObject* player = manager ? manager->LocalPlayer() : nullptr;
    // A dead or absent local player has no camera to shake, so the blast is skipped.
    if (!player || !manager->IsLocalPlayerAlive()) return;
    const glm::vec3 offset = player->transform().position() - transform().position();
    if (glm::dot(offset, offset) <= explosionRadius * explosionRadius)
        zr_EventHandler::DoPlayerCameraShake(1.0f, *shakerPresent, shakerKey);
}

Routine zr_ExplosionDamage::DisappearLater() {
    // With the default DisappearIn of 6 the object goes after 3 seconds.
    co_await Seconds{DisappearIn / 2};
    // Being a direct child of the pool marks the object as pooled; one placed elsewhere is
    // destroyed instead.
    if (ObjectPool* pool = ObjectPool::Instance(); pool && transform().parent() == &pool->transform())
        pool->Return(gameObject());
    else
        Object::Destroy(&gameObject());
}

}  // namespace zr
