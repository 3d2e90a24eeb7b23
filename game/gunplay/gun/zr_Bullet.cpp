/*
 * A reusable bullet that moves itself and finds hits by casting a ray along its path. SetUp must
 * run for each shot to reset it, and AISetUp after it for a bot's shot, because SetUp clears the
 * bot fields. Update flies it until OnHit picks damage or a mark by the target's tag and raises
 * onBulletHit; then Disable hands it back. If nothing is hit, DisableLater does so after
 * kLifeTime.
 */
#include "game/gunplay/gun/zr_Bullet.h"

#include <cmath>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "game/gunplay/gun/EffectRotations.h"
#include "game/match/RoomMember.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/DamageData.h"
#include "game/weapons/IZOLTDamageable.h"
#include "kit/pool/ObjectPool.h"

namespace zr {

Event<const zr_Bullet&, const RaycastHit&>& zr_Bullet::onBulletHit() {
    using E = Event<const zr_Bullet&, const RaycastHit&>;
    // The slot lives for good, but a static reset destroys the event in it and the next call makes
    // a new one, so don't keep the returned reference across a reset.
    static std::unique_ptr<E>* slot = [] {
        auto* s = new std::unique_ptr<E>();
        StaticState::Register([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<E>();
    return **slot;
}

zr_Bullet::zr_Bullet()
    : HittableLayers((1 << Layers::Default) | (1 << Layers::Water) | (1 << Layers::Ground) | (1 << Layers::HitBox) |
                     (1 << Layers::Player)) {}

void zr_Bullet::Deserialize(const FieldReader& in) {
    LayerMask::Read(in, "HittableLayers", HittableLayers);
    in.Ref("Trail", Trail);
}

void zr_Bullet::SetUp(const BulletData& data) {
    hasHit = false;
    AIFrom.clear();
    AITeam = Team::None;
    bulletData = data;
    const zr_GameManager* manager = zr_GameManager::Instance();
    ActorViewID = manager ? manager->LocalPlayerViewID() : zr_GameManager::kLocalPlayerViewID;
    const float x = Random::Range(-data.MaxSpread, data.MaxSpread) * data.Spread;
    const float y = Random::Range(-data.MaxSpread, data.MaxSpread) * data.Spread;
    // Update adds this to velocity, so x and y are a sideways drift per second, not an angle, and
    // a faster bullet strays less. MaxSpread 2 and Spread 0.5 keep each within -1 to 1.
    direction = transform().TransformDirection({x, y, 1.0f});
    newPos = oldPos = transform().position();
    velocity = data.Speed * transform().forward();
    if (TrailRenderer* trail = Trail.Get()) {
        // A reused bullet would otherwise draw a streak from its last flight to the new muzzle
        // position.
        trail->Clear();
        trail->SetEnabled(zr_GameData::Instance()->BulletTracer);
    }
    // A countdown left from an earlier shot would end this one too soon.
    StopAllRoutines();
    StartRoutine(DisableLater());
}

void zr_Bullet::AISetUp(const RoomMember& member) {
    // The name also marks the bullet as a bot's: DamagePlayer ignores one whose AIFrom is empty.
    AIFrom = member.Name;
    ActorViewID = member.Id;
    AITeam = member.Team;
}

Routine zr_Bullet::DisableLater() {
    co_await Seconds{kLifeTime};
    Disable();
}

void zr_Bullet::Update() {
    if (hasHit) return;
    newPos += (velocity + direction) * Time::deltaTime();
    const glm::vec3 step = newPos - oldPos;
    travelDistance = glm::length(step);
    // A frame without movement, as when deltaTime is 0, would divide by zero below.
    if (travelDistance > 0) {
        dir = step / travelDistance;
        if (Physics::Raycast(oldPos, dir, hit, travelDistance, HittableLayers, QueryTriggerInteraction::Ignore)) {
            // Puts the bullet at the impact point first, so onBulletHit listeners find it there.
            newPos = hit.point;
            transform().SetPosition(newPos);
            OnHit();
            hasHit = true;
            Disable();
            return;
        }
    }
    // Read before the move, so from the second frame on oldPos trails the bullet by one step and
    // the ray covers the previous step as well as the new one: 12 units at 6 a frame.
    oldPos = transform().position();
    transform().SetPosition(newPos);
}

void zr_Bullet::OnHit() {
    Rigidbody* body = hit.rigidbody.Get();
    // The factor is 1 at a fixed step of 0.02 s and 2 at 0.01 s, which keeps force times step
    // length constant.
    if (!bulletData.isNetwork && body && !body->isKinematic())
        body->AddForceAtPosition(transform().forward() * bulletData.ImpactForce * 0.02f / Time::fixedDeltaTime(),
                                 hit.point);
    GameObject* target = hit.gameObject.Get();
    if (!target) return;
    const std::string& tag = target->tag();
    if (tag == "Player")
        DamagePlayer();
    else if (tag == "AI")
        DamageBot();
    else if (tag == "BodyPart")
        DamagePlayerHitBox();
    else if (tag != "Projectile")
        PlaceEffect("decalc", LookRotation(hit.normal));
    // Comes after the damage and for every tag, Projectile included, but not when the object
    // struck is already gone.
    onBulletHit().Raise(*this, hit);
}

// The hit record of a shot on a hit box, with the fall-off from the shooter's root to the
// object hit.
static DamageData HitRecord(const BulletData& data, const GameObject& target) {
    const float reduce = data.CalculateDamageReduce(glm::distance(data.Position, target.transform().position()));
    DamageData damage;
    // Drops the fraction: 25 at a reduce of 0.75 is 18.75 and becomes 18.
    damage.Damage = std::trunc(data.Damage * reduce);
    damage.HeadDamageCoef = data.headDamageCoef;
    damage.Direction = data.Position;
    damage.ZOLTActor = data.ZOLTActor;
    damage.ActorViewID = data.ActorViewID;
    damage.GunID = data.WeaponID;
    // Without an actor, From and Cause keep their defaults; DamagePlayerHitBox can get here that
    // way, DamageBot cannot.
    if (data.ZOLTActor) {
        damage.From = data.ZOLTActor->Name;
        damage.Cause = data.ZOLTActor->isRealPlayer ? DamageCause::Player : DamageCause::Bot;
    }
    return damage;
}

void zr_Bullet::DamageBot() {
    if (bulletData.isNetwork) return;
    if (!bulletData.ZOLTActor) {
        Log::Warning("ZOLT actor has not been assigned");
        return;
    }
    GameObject& target = *hit.gameObject;
    // Skips the shooter's own body, recognised by name, so a bot's root object must carry its
    // actor's name.
    if (bulletData.ZOLTActor->Name == target.transform().root()->gameObject().name()) return;
    DamageData damage = HitRecord(bulletData, target);
    if (auto* receiver = target.GetComponent<IZOLTDamageable>()) receiver->ReceiveDamage(damage);
    // Blood turns its +y onto the surface normal, where the decal in OnHit turns its +z.
    PlaceEffect("blood", FromToRotation({0, 1, 0}, hit.normal));
}

void zr_Bullet::DamagePlayerHitBox() {
    if (bulletData.isNetwork) return;
    GameObject& target = *hit.gameObject;
    DamageData damage = HitRecord(bulletData, target);
    if (auto* receiver = target.GetComponent<IZOLTDamageable>()) receiver->ReceiveDamage(damage);
    if (zr_GameData::Instance()->ShowBlood) PlaceEffect("blood", FromToRotation({0, 1, 0}, hit.normal));
}

void zr_Bullet::DamagePlayer() {
    // The local player's own shots have no AIFrom and so cannot hurt the player.
    if (bulletData.isNetwork || AIFrom.empty()) return;
    GameObject& target = *hit.gameObject;
    auto* health = target.GetComponentInParent<IZOLTDamageable>();
    if (!health) return;
    // Team mates' shots pass harmlessly, except in free-for-all where every bot is an enemy.
    const zr_GameManager* manager = zr_GameManager::Instance();
    if (manager && manager->GetGameMode() != GameMode::FFA && manager->LocalPlayerTeam() == AITeam) return;
    DamageData damage;
    // Full damage at any distance: the fall-off in HitRecord is not applied here.
    damage.Damage = std::trunc(bulletData.Damage);
    damage.From = AIFrom;
    damage.Cause = DamageCause::Bot;
    damage.IsInArmor = true;
    damage.Direction = bulletData.Position;
    damage.GunID = bulletData.WeaponID;
    damage.ActorViewID = ActorViewID;
    damage.ZOLTActor = bulletData.ZOLTActor;
    health->ReceiveDamage(damage);
}

// Leaves no mark without a pool. The effect becomes a child of the object struck so that it
// follows its movement.
void zr_Bullet::PlaceEffect(const char* name, const glm::quat& rotation) {
    ObjectPool* pool = ObjectPool::Instance();
    GameObject* target = hit.gameObject.Get();
    if (!pool || !target) return;
    if (GameObject* effect = pool->Instantiate(name, hit.point, rotation))
        effect->transform().SetParent(&target->transform(), true);
}

void zr_Bullet::Disable() {
    // Also set when the time runs out, so that Update no longer moves a retired bullet; SetUp
    // clears it.
    hasHit = true;
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Return(gameObject());
    else
        gameObject().SetActive(false);
}

}  // namespace zr
