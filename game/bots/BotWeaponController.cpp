/*
 * Turns the behaviour's wish to shoot into timed shots, bullets and reloads. Init has to run
 * first, once the bot has its InitData, RoomMember and BehaviourController, because it reads all
 * three to build the gun model and the one bullet record that later shots reuse. From then on
 * Update counts down the shot interval and calls Fire, which spends a round, sets the next
 * interval and launches the pellets. An emptied magazine starts the Reload routine, and _reloading
 * holds fire until it ends.
 */
#include "game/bots/BotWeaponController.h"

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "game/bots/BotController.h"
#include "game/bots/BotIKController.h"
#include "game/bots/BotWeapon.h"
#include "game/bots/BotsEvents.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotBehaviourConfig.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/zr_AIAnimation.h"
#include "game/config/ConfigWeb.h"
#include "game/gunplay/gun/zr_Bullet.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/WeaponData.h"
#include "kit/pool/ObjectPool.h"

namespace zr {

BotWeaponController::BotWeaponController() : DamageCoef(ConfigWeb::Data().BotsSettings.DamageCoefficient) {}

void BotWeaponController::Deserialize(const FieldReader& in) {
    in.Ref("_weaponContainer", _weaponContainer);
}

void BotWeaponController::Init(BotsManager& botsManager, BotController& botController,
                               const BotBehaviourConfig& behaviourConfig,
                               zr_AIAnimation* animationController) {
    _botsManager = &botsManager;
    _botController = &botController;
    _behaviourConfig = &behaviourConfig;
    _animationController = animationController;
    _audioSource = GetComponent<AudioSource>();
    _ikController = botController.ikController();
    _targetController = &botController.BehaviourController->TargetController;
    // A copy, so the gun keeps its tier even if InitData changes later.
    _tier = botController.InitData->TierData;
    _died = botController.Died.Scoped([this](BotController&) { OnBotDied(); });

    _weaponInfo = &WeaponData::Instance().GetWeapon(_tier.WeaponId);
    CreateWeapon(_tier.WeaponId, *_weaponInfo);
    BuildBulletData(*_weaponInfo);
    _bulletsInClip = _tier.Bullets;
    if (zr_AIAnimation* animation = _animationController.Get()) animation->SetWeaponType(_weaponInfo->Type);
}

void BotWeaponController::CreateWeapon(int weaponId, const zr_GunInfo& info) {
    const std::string path = Format("BotWeapon/P_BotWeapon_{0}", weaponId);
    auto prefab = Resources::LoadPrefab(path);
    GameObject* holder = _weaponContainer.Get();
    GameObject* model = prefab ? prefab->Instantiate(holder ? &holder->transform() : &transform()) : nullptr;
    BotWeapon* weapon = model ? model->GetComponent<BotWeapon>() : nullptr;
    if (!weapon) {
        // Every tier's weapon needs its model: the bot cannot fire without one.
        Log::Error("[BotWeaponController::Init] No bot weapon model \"" + path + "\"");
        return;
    }
    model->transform().SetLocalPosition(weapon->Position);
    model->transform().SetLocalEulerAngles(weapon->Rotation);
    _weapon = weapon;
    if (BotIKController* ik = _ikController.Get()) ik->Init(*weapon, info);
}

void BotWeaponController::BuildBulletData(const zr_GunInfo& info) {
    // With a coefficient of 1.5, a tier damage of 40 and 8 pellets, each pellet carries 1.5 × 40 /
    // 8 = 7.5. A count of 0 divides by 1 instead, but Fire then launches nothing.
    _bulletsPerShot = info.BulletsPerShot;
    _bulletData = BulletData{};
    _bulletData.isNetwork = false;
    // The tier's damage is per trigger pull, split over the pellets.
    _bulletData.Damage =
        DamageCoef * _tier.Damage / static_cast<float>(_bulletsPerShot > 0 ? _bulletsPerShot : 1);
    _bulletData.WeaponID = _tier.WeaponId;
    _bulletData.MaxSpread = _tier.MaxSpread;
    _bulletData.Spread = _tier.Spread;
    _bulletData.Speed = 300;
    _bulletData.ActorViewID = _botController->RoomMember->Id;
    // The lookup is by name, so the manager must already hold this bot's record;
    // BotsManager::SpawnBot files it before calling Init.
    if (zr_GameManager* manager = _botsManager->GameManager())
        _bulletData.ZOLTActor = manager->GetZOLTPlayer(_botController->RoomMember->Name);
}

void BotWeaponController::Update() {
    // The interval runs down even while the bot reloads or holds fire. A frame that counts never
    // fires: from 0.1 s with frames of 0.04 s it goes 0.06, 0.02, -0.02, and the fourth frame
    // shoots.
    if (CanReduceShotsInterval()) {
        _shotsInterval -= Time::deltaTime();
        return;
    }
    if (_shooting && !_reloading && HasReacted()) Fire();
}

bool BotWeaponController::HasReacted() const {
    return _tier.ReactionTime <= 0 || _targetController->SecondsInSight() >= _tier.ReactionTime;
}

glm::quat BotWeaponController::DrawAimError() const {
    if (_tier.AimError <= 0) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // The first shot at a target is the worst; the error halves with each second in sight.
    const float error = _tier.AimError * std::exp2(-_targetController->SecondsInSight());
    // An AimError of 4 degrees after 2 seconds in sight leaves 1, so the yaw falls within 1 degree
    // either way and the pitch within half a degree.
    const float yaw = glm::radians(Random::Range(-error, error));
    const float pitch = glm::radians(Random::Range(-error, error) * 0.5f);
    return glm::angleAxis(yaw, glm::vec3(0, 1, 0)) * glm::angleAxis(pitch, glm::vec3(1, 0, 0));
}

void BotWeaponController::Fire() {
    BotWeapon* weapon = _weapon.Get();
    if (!weapon) return;
    if (zr_AIAnimation* animation = _animationController.Get())
        animation->SetUpperState(zr_AIAnimation::UpperState::Fire);
    GameObject* firePoint = weapon->FirePoint.Get();
    const glm::vec3 from = firePoint ? firePoint->transform().position() : weapon->transform().position();
    _bulletData.Position = from;
    --_bulletsInClip;
    _shotsInterval = _tier.AttackRate;

    if (ParticleSystem* flash = weapon->MuzzleFlash.Get()) flash->Play();
    if (AudioSource* source = _audioSource.Get(); source && weapon->FireSound)
        source->PlayOneShot(weapon->FireSound);
    _botsManager->Events.FireFired(*_botController);
    // Drawn once per trigger pull, so the pellets of one shot share the same turn.
    const glm::quat aimError = DrawAimError();
    for (int i = 0; i < _bulletsPerShot; ++i) LaunchBullet(from, aimError);

    if (++_shotsSeries > _behaviourConfig->ShotsSeriesSize) {
        _shotsSeries = 0;
        // Added to the cadence set above: an AttackRate of 0.5 and a series pause of 2 give 2.5
        // seconds until the next shot.
        _shotsInterval += _behaviourConfig->ShotsSeriesInterval;
    }
    if (_bulletsInClip <= 0) {
        // Set before the routine starts, so Update holds fire through ReloadDelay as well.
        _reloading = true;
        StartRoutine(Reload());
    }
}

void BotWeaponController::LaunchBullet(const glm::vec3& from, const glm::quat& aimError) {
    ObjectPool* pool = ObjectPool::Instance();
    GameObject* bullet = pool ? pool->Instantiate(BulletName, from, transform().rotation()) : nullptr;
    zr_Bullet* flight = bullet ? bullet->GetComponent<zr_Bullet>() : nullptr;
    if (!flight) return;
    const RoomMember* target = _targetController->Target.get();
    if (GameObject* aim = target ? target->AimTarget.Get() : nullptr) {
        bullet->transform().LookAt(aim->transform().position());
        // Multiplied on the right, the error turns the bullet about its own axes after LookAt has
        // aimed it. Without a target the bullet keeps the bot's facing and gets no error.
        if (_tier.AimError > 0) bullet->transform().SetRotation(bullet->transform().rotation() * aimError);
    }
    flight->SetUp(_bulletData);
    flight->AISetUp(*_botController->RoomMember);
}

// Takes ReloadDelay plus the length of each clip: clips of 0.5 and 0.75 s make 0.25 + 0.5 + 0.75 =
// 1.5 s. The magazine is filled only at the end.
Routine BotWeaponController::Reload() {
    co_await Seconds{ReloadDelay};
    if (zr_AIAnimation* animation = _animationController.Get())
        animation->SetUpperState(zr_AIAnimation::UpperState::Reload);
    if (BotWeapon* weapon = _weapon.Get()) {
        for (const auto& clip : weapon->ReloadSounds) {
            if (AudioSource* source = _audioSource.Get()) source->PlayOneShot(clip);
            co_await Seconds{clip->length()};
        }
    }
    if (zr_AIAnimation* animation = _animationController.Get())
        animation->SetUpperState(zr_AIAnimation::UpperState::Idle);
    _reloading = false;
    _bulletsInClip = _tier.Bullets;
}

void BotWeaponController::OnBotDied() {
    // A reload cut off here never reaches its last lines, so _reloading stays true and the
    // magazine stays unfilled.
    StopAllRoutines();
    _shooting = false;
    SetEnabled(false);
}

}  // namespace zr
