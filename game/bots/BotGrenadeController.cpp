/*
 * Throws a bot's grenades in timed steps. ThrowGrenade starts the Throw routine, which plays the
 * animation, starts ReturnToIdle beside it and calls Release after the delay; Release spawns the
 * projectile, launches it at the target with GetVelocity and takes one off the count. Init must
 * run first, as Release uses the bot and target controller it stores.
 */
#include "game/bots/BotGrenadeController.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "kit/projectile/Projectile.h"

namespace zr {

void BotGrenadeController::Deserialize(const FieldReader& in) {
    in.Read("_grenadeTemplate", _grenadeTemplate);
    in.Ref("_firePoint", _firePoint);
    in.Read("_damage", _damage);
    in.Read("_speed", _speed);
    in.Read("_grenadesAmount", _grenadesAmount);
}

void BotGrenadeController::Init(BotController& botController) {
    _botController = &botController;
    _targetController = &botController.BehaviourController->TargetController;
    _animator = GetComponent<Animator>();
    // A bot that dies in the 0.2 s before the release loses the throw: no grenade appears and the
    // count stays.
    _died = botController.Died.Scoped([this](BotController&) { StopAllRoutines(); });
    _grenadeData = BulletData{};
    _grenadeData.isNetwork = false;
    _grenadeData.Damage = _damage;
    _grenadeData.WeaponID = GrenadeWeaponId;
    _grenadeData.MaxSpread = 3;
    _grenadeData.Spread = 2;
    _grenadeData.LifeTime = 5;
    _grenadeData.Speed = _speed;
    _grenadeData.WeaponName = "Grenade";
}

void BotGrenadeController::ThrowGrenade() {
    if (isActiveAndEnabled()) StartRoutine(Throw());
}

Routine BotGrenadeController::Throw() {
    if (Animator* animator = _animator.Get()) animator->Play("FireGrenade", 0);
    // Runs beside this routine, not after it, so idle returns 1.0 s after the throw begins, 0.8 s
    // after the release.
    StartRoutine(ReturnToIdle());
    co_await Seconds{Delay};
    Release();
}

Routine BotGrenadeController::ReturnToIdle() {
    co_await Seconds{AnimationDuration};
    if (Animator* animator = _animator.Get()) animator->Play("Idle", 0);
}

void BotGrenadeController::Release() {
    _grenadeData.Position = transform().position();
    auto prefab = Resources::LoadPrefab(_grenadeTemplate);
    GameObject* hand = _firePoint.Get();
    const glm::vec3 from = hand ? hand->transform().position() : transform().position();
    GameObject* grenade = prefab ? prefab->Instantiate(from, transform().rotation()) : nullptr;
    if (!grenade) return;
    const RoomMember& self = *_botController->RoomMember;
    if (Projectile* projectile = grenade->GetComponent<Projectile>())
        projectile->SetUp(
            {_grenadeData.Damage, _grenadeData.WeaponID, _grenadeData.WeaponName, self.Id, self.Name});
    const RoomMember* target = _targetController->Target.get();
    // The target is read at release, not at the start of the throw, and may be gone by then.
    if (const GameObject* root = target ? target->Transform.Get() : nullptr) {
        const glm::vec3 aim = root->transform().position();
        if (Rigidbody* body = grenade->GetComponent<Rigidbody>()) {
            body->SetVelocity(GetVelocity(aim));
            body->AddRelativeTorque({-5500.0f, 0.0f, 0.0f});
        }
        grenade->transform().LookAt(aim);
    }
    --_grenadesAmount;
}

glm::vec3 BotGrenadeController::GetVelocity(const glm::vec3& targetPosition) const {
    const glm::vec3 gravity = Physics::gravity();
    const glm::vec3 delta = targetPosition - transform().position();
    const float s = _speed;
    // Solves |delta / t - gravity * t / 2| = s for t squared, a quadratic whose discriminant is f;
    // a negative f means the target is out of reach at this speed.
    const float d = s * s + glm::dot(delta, gravity);
    const float e = glm::dot(gravity, gravity);
    const float f = d * d - glm::dot(delta, delta) * e;
    // With s = 14, gravity 10 and a target 10 m away on the level, d = 196, e = 100 and f = 28416,
    // so time is about 2.7 s and the launch about 3.7 m/s forward and 13.5 m/s up. Testing e keeps
    // zero gravity from dividing by zero.
    if (f >= 0 && e > 0) {
        // The longer of the two flight times: a high lob that drops onto the target.
        const float time = std::sqrt(2.0f * (d + std::sqrt(f)) / e);
        return delta / time - gravity * time * 0.5f;
    }
    const glm::vec3 flat = botmath::SafeNormalize({delta.x, 0.0f, delta.z});
    return {flat.x * s, 0.7f * s, flat.z * s};
}

}  // namespace zr
