/*
 * Decides each frame whether the gun shoots by itself. Fire asks ShouldFire, which finds the
 * camera, casts a ray along its view and then either charges on an enemy or resets. The charge
 * lives in _waitTime and is shared by ChargeOnEnemy and Reset; _lastOverTime holds the time of the
 * last frame that fired, which Reset uses to forgive a short glance away. Update only handles the
 * touch button's visibility.
 */
#include "game/assists/zr_AutoWeaponFire.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/bots/BotController.h"
#include "game/config/GameOptions.h"
#include "game/gunplay/gun/zr_TouchHelper.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/WeaponData.h"
#include "game/weapons/zr_GunInfo.h"
#include "kit/controller/PlayerSettings.h"
#include "kit/controls/TouchButton.h"

namespace zr {
namespace {

constexpr float kKnifeReach = 3;    // metres
constexpr float kNoWeaponReach = 1;  // metres
// What a shot would strike: the map, water, bots' and players' hit boxes.
constexpr int kCrosshairMask = (1 << Layers::Default) | (1 << Layers::Water) | (1 << Layers::Ground) |
                               (1 << Layers::HitBox) | (1 << Layers::Player);

}  // namespace

void zr_AutoWeaponFire::Deserialize(const FieldReader& in) {
    in.Ref("BarUI", BarUI);
    in.Ref("BarImage", BarImage);
    in.Ref("fireButton", fireButton);
}

void zr_AutoWeaponFire::Start() {
    if (!fireButton)
        if (const zr_TouchHelper* touch = zr_TouchHelper::Instance(); touch && touch->fireButton())
            fireButton = &touch->fireButton()->gameObject();
}

void zr_AutoWeaponFire::Update() {
    if (GameObject* button = fireButton.Get()) {
        const bool shown = !GameOptions::IsAutoShoot();
        if (button->activeSelf() != shown) button->SetActive(shown);
    }
}

// An invalid id leaves no gun: Reach then falls to kNoWeaponReach and ChargeOnEnemy waits 0
// seconds.
void zr_AutoWeaponFire::OnChangeWeapon(int gunId) {
    _actualGun = WeaponData::Instance().IsValidId(gunId) ? &WeaponData::Instance().GetWeapon(gunId) : nullptr;
    _isNeedShowDelay = _actualGun && _actualGun->WaitToFireTime > SMALL_AUTOFIRE_DELAY;
}

// The camera is looked up only while the handle is empty, first through the local player's
// settings, then as the main camera.
bool zr_AutoWeaponFire::FindPlayerCamera() {
    if (!_playerCamera) {
        const zr_GameManager* match = zr_GameManager::Instance();
        const GameObject* player = match ? match->LocalPlayer() : nullptr;
        const PlayerSettings* settings = player ? player->GetComponent<PlayerSettings>() : nullptr;
        _playerCamera = settings && settings->PlayerCamera ? settings->PlayerCamera.Get() : Camera::main();
    }
    _isHavePlayerCamera = static_cast<bool>(_playerCamera);
    return _isHavePlayerCamera;
}

float zr_AutoWeaponFire::Reach() const {
    if (!_actualGun) return kNoWeaponReach;
    return _actualGun->Type == GunType::Knife ? kKnifeReach : _actualGun->ViewRange;
}

bool zr_AutoWeaponFire::Fire() {
    const bool fire = ShouldFire();
    // Counts only the change from not firing to firing: the frames no, yes, yes, no, yes add 2.
    if (fire && !_firing) ++_pulls;
    _firing = fire;
    return fire;
}

bool zr_AutoWeaponFire::ShouldFire() {
    if (!FindPlayerCamera() || !GameOptions::IsAutoShoot()) return false;
    if (_actualGun && _actualGun->Type == GunType::Grenade) return false;
    if (IsOverEnemy(*_playerCamera, Reach())) return ChargeOnEnemy();
    Reset();
    return false;
}

// The ray stops at the first thing in the mask, so a wall in front of a bot hides it. The tag
// filters hit parts; the BotController on the root then tells whether the bot is alive and not an
// ally.
bool zr_AutoWeaponFire::IsOverEnemy(const Camera& camera, float reach) const {
    const Transform& eyes = camera.transform();
    RaycastHit hit;
    if (!Physics::Raycast(eyes.position(), glm::normalize(eyes.forward()), hit, reach, kCrosshairMask,
                          QueryTriggerInteraction::Ignore))
        return false;
    GameObject* struck = hit.gameObject.Get();
    if (!struck || !(struck->CompareTag("BodyPart") || struck->CompareTag("AI"))) return false;
    const BotController* bot = struck->transform().root()->gameObject().GetComponent<BotController>();
    return bot && bot->RoomMember && bot->RoomMember->IsAlive && !bot->RoomMember->IsPlayerAlly;
}

bool zr_AutoWeaponFire::ChargeOnEnemy() {
    _hitSome = true;
    const float wait = _actualGun ? _actualGun->WaitToFireTime : 0.0f;
    // The test comes before the charging step, so a full charge shoots one frame later. With a
    // wait of 0.5 and frames of 0.25 s, _waitTime goes 0.25, 0.5, and the third frame returns
    // true. A wait of 0 shoots on the first frame.
    if (_waitTime >= wait) {
        ShowBar(false);
        _lastOverTime = Time::time();
        return true;
    }
    // The clamp makes the charge land exactly on wait, so the bar's fill never passes 1.
    _waitTime = std::clamp(_waitTime + Time::deltaTime(), 0.0f, wait);
    if (_isNeedShowDelay) {
        ShowBar(true);
        // The division is reached only when the wait is above SMALL_AUTOFIRE_DELAY, so wait is not
        // 0 here.
        if (Image* image = BarImage.Get()) image->SetFillAmount(_waitTime / wait);
    }
    return false;  // the shot comes on a later frame
}

void zr_AutoWeaponFire::Reset() {
    // _lastOverTime moves only on firing frames. After a shot at 10.0 s a glance away at 10.2 s
    // keeps the charge and one at 10.3 s drops it. _hitSome makes the clearing run once per
    // contact.
    if (!_hitSome || Time::time() - _lastOverTime <= kKeepChargeTime) return;
    _hitSome = false;
    ShowBar(false);
    if (Image* image = BarImage.Get()) image->SetFillAmount(0);
    _waitTime = 0;
}

void zr_AutoWeaponFire::ShowBar(bool show) {
    if (GameObject* bar = BarUI.Get(); bar && bar->activeSelf() != show) bar->SetActive(show);
}

}  // namespace zr
