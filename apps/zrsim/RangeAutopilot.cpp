/*
 * Plays the firing range as a state machine that Feed moves on with each call: wait for the
 * player, then select, draw and fire each weapon until none is left. Start lists the guns and
 * picks a wall, and from then on Aim keeps the view on that wall. While firing, Observe works out
 * what happened from changes in the gun's and the network view's counters, and WeaponDone decides
 * from those results. `_phaseTime` is shared by the phases: it restarts with a new phase and on
 * progress, so a large value means a stall. Fail ends the run from whatever phase it is in.
 */
#include "apps/zrsim/RangeAutopilot.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSink.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/config/GameOptions.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/WeaponData.h"
#include "kit/controller/FirstPersonLook.h"
#include "kit/network/PlayerNetworkView.h"

namespace zr {
namespace {

constexpr float kStallSeconds = 60;       // a weapon that shows no progress this long has stalled
constexpr float kReloadNudgeSeconds = 0.6f;
constexpr int kKnifeAttacks = 3;
constexpr float kPreferredWall = 12;  // metres

zr_GunManager* GunsOf(GameObject* player) { return player ? player->GetComponentInChildren<zr_GunManager>() : nullptr; }

}  // namespace

// A failed run also ends in Done, so done() alone does not mean success; failure() must be read
// with it.
void RangeAutopilot::Fail(const std::string& why) {
    _failure = why;
    _phase = Phase::Done;
}

// Hits are booked by weapon id and not to the weapon in hand, so a grenade that explodes after the
// switch still counts for its own row. Ids without a report are ignored, which includes any hit
// before Start has filled the map.
void RangeAutopilot::CountHit(int id) {
    auto it = _byId.find(id);
    if (it != _byId.end()) ++_reports[it->second].hits;
}

void RangeAutopilot::Feed(InputSink& sink) {
    if (_phase == Phase::Done) return;
    _phaseTime += Time::deltaTime();
    zr_GameManager* match = zr_GameManager::Instance();
    GameObject* player = match ? match->LocalPlayer() : nullptr;
    zr_GunManager* guns = GunsOf(player);
    if (_phase == Phase::WaitForPlayer) {
        if (guns && guns->isReady() && match->IsGameStarted()) Start(*guns);
        else if (_phaseTime > kStallSeconds) Fail("the player never got ready to fire");
        return;
    }
    if (!guns) return Fail("the player is gone");
    Aim(sink);
    if (_phase == Phase::Select) return Select(sink, *guns);
    if (_phase == Phase::Draw) return Draw(*guns);
    zr_Gun* gun = guns->CurrentGun();
    if (!gun) return Fail("no gun is drawn");
    // Observe must run before the two checks below: it books the latest shots that WeaponDone
    // reads and resets the stall time when something was fired.
    Observe(*gun);
    if (WeaponDone(*gun)) {
        // The button has to come up before the next weapon is selected, or it would still be held
        // when that weapon is drawn.
        ReleaseTrigger(sink);
        NextWeapon();
        return;
    }
    if (_phaseTime > kStallSeconds) return Fail(_reports[_weapon].name + " stalled with " +
                                                std::to_string(gun->bulletsLeft()) + " rounds left");
    Fire(sink, *gun);
}

void RangeAutopilot::Start(zr_GunManager& guns) {
    for (std::size_t i = 0; i < guns.Guns().size(); ++i) {
        const zr_Gun* gun = guns.Guns()[i].Get();
        if (!gun) continue;
        const zr_GunInfo& info = WeaponData::Instance().GetWeapon(gun->GunID);
        WeaponReport report;
        report.id = gun->GunID;
        report.name = info.DisplayName.empty() ? info.Name : info.DisplayName;
        report.type = info.Type;
        _byId[report.id] = _reports.size();
        _reports.push_back(std::move(report));
    }
    if (_reports.empty()) return Fail("the player has no guns");
    if (!ChooseWall()) return Fail("no wall in sight of the spawn point");
    _phase = Phase::Select;
    _phaseTime = 0;
}

// Casts 24 level rays, 15 degrees apart, and keeps the hit whose distance is nearest to
// kPreferredWall. Hits closer than 5 m are passed over. A wall at 9 m (3 off) beats one at 16 m (4
// off), and on a tie the earlier ray stays. `best` remains -1 when nothing qualifies, which makes
// the result false.
bool RangeAutopilot::ChooseWall() {
    const Camera* eyes = Camera::main();
    if (!eyes) return false;
    const glm::vec3 from = eyes->transform().position();
    float best = -1;
    for (int step = 0; step < 24; ++step) {
        const float yaw = glm::radians(15.0f * static_cast<float>(step));
        const glm::vec3 direction(std::sin(yaw), 0, std::cos(yaw));
        RaycastHit hit;
        if (!Physics::Raycast(from, direction, hit, 60.0f, 1 << Layers::Default, QueryTriggerInteraction::Ignore)) continue;
        if (hit.distance < 5) continue;
        if (best < 0 || std::abs(hit.distance - kPreferredWall) < std::abs(best - kPreferredWall)) {
            best = hit.distance;
            _wallPoint = hit.point;
        }
    }
    _wallDistance = best;
    return best > 0;
}

void RangeAutopilot::Aim(InputSink& sink) {
    const Camera* eyes = Camera::main();
    zr_GameManager* match = zr_GameManager::Instance();
    GameObject* player = match ? match->LocalPlayer() : nullptr;
    auto* look = player ? player->GetComponent<FirstPersonLook>() : nullptr;
    if (!eyes || !look) return;
    const glm::vec3 to = _wallPoint - eyes->transform().position();
    // Yaw 0 looks along +z, the same convention as the rays in ChooseWall.
    const float yaw = glm::degrees(std::atan2(to.x, to.z));
    const float pitch = -glm::degrees(std::atan2(to.y, std::sqrt(to.x * to.x + to.z * to.z)));
    // Wraps the turn into -180 to 180 so the view takes the short way round. From yaw 350 to 10:
    // -340 + 540 = 200, less 180 gives 20 degrees. std::fmod keeps the sign of its input, so this
    // relies on the difference staying above -540.
    float dyaw = std::fmod(yaw - look->Yaw() + 540.0f, 360.0f) - 180.0f;
    // The recoil climbs; the hands pull the view back down like a person's would.
    const float dpitch = pitch - (look->Pitch() - look->Recoil());
    // The floor of 0.01 prevents a division by zero. At sensitivity 2 a pixel turns 0.2 degrees,
    // so 10 degrees come to 50 pixels.
    const float degreesPerPixel = 0.1f * std::max(look->sensitivityX, 0.01f);
    const glm::vec2 pixels(std::clamp(dyaw / degreesPerPixel, -200.0f, 200.0f),
                           std::clamp(-dpitch / (0.1f * std::max(look->sensitivityY, 0.01f)), -200.0f, 200.0f));
    // Half of the remaining way is moved per call, so 50 pixels become 25 and the view settles
    // without overshooting. Errors of up to half a pixel are left alone to avoid jitter.
    if (std::abs(pixels.x) > 0.5f || std::abs(pixels.y) > 0.5f) sink.MouseMoveBy(pixels * 0.5f);
}

void RangeAutopilot::Select(InputSink& sink, zr_GunManager& guns) {
    if (guns.isSwitching()) return;
    if (guns.CurrentIndex() == static_cast<int>(_weapon)) {
        _phase = Phase::Draw;
        _phaseTime = 0;
        return;
    }
    if (_phaseTime > kStallSeconds) return Fail("could not switch to " + _reports[_weapon].name);
    // One notch per call, and none while a switch is under way. The time is not reset between
    // notches, so the whole search for one weapon shares a single stall limit.
    sink.MouseScroll({0, 1});
}

void RangeAutopilot::Draw(zr_GunManager& guns) {
    const zr_Gun* gun = guns.CurrentGun();
    if (!gun || guns.isSwitching()) return;
    // A gun that is already reloading counts as drawn, since CanFire may be false for that reason
    // alone.
    if (!gun->CanFire && !gun->isReloading) {
        if (_phaseTime > kStallSeconds) Fail(_reports[_weapon].name + " was never drawn");
        return;
    }
    _phase = Phase::Fire;
    _phaseTime = 0;
    // These are the baselines for Observe, which counts differences only. Taking them afresh for
    // each weapon keeps earlier shots, and a reload already in progress, out of this weapon's
    // report.
    _lastBullets = gun->bulletsLeft();
    _wasReloading = gun->isReloading;
    _magazinesEmptied = 0;
    _magazineStart = -1;
    const auto* view = gun->gameObject().GetComponentInParent<PlayerNetworkView>();
    _lastFires = view ? view->fireCount() : 0;
    _lastGrenades = view ? view->grenadeCount() : 0;
}

void RangeAutopilot::Observe(zr_Gun& gun) {
    WeaponReport& report = _reports[_weapon];
    const double now = Time::time();
    if (const auto* view = gun.gameObject().GetComponentInParent<PlayerNetworkView>()) {
        const long long fires = view->fireCount() - _lastFires, grenades = view->grenadeCount() - _lastGrenades;
        if (fires > 0 || grenades > 0) _phaseTime = 0;
        report.launched += static_cast<int>(fires + grenades);
        // Knife attacks are taken from the fire counter, while the other types get their shots
        // from the falling round count below.
        if (gun.Info->Type == GunType::Knife) report.shots += static_cast<int>(fires);
        _lastFires = view->fireCount();
        _lastGrenades = view->grenadeCount();
    }
    const int bullets = gun.bulletsLeft();
    // Only a drop counts: 30 to 27 adds three shots, while the rise after a reload merely becomes
    // the new baseline.
    if (bullets < _lastBullets) {
        report.shots += _lastBullets - bullets;
        // -1 marks a magazine with no shot yet, so the clock starts at its first shot and not when
        // it was loaded.
        if (_magazineStart < 0) _magazineStart = now;
        _lastShotTime = now;
        if (bullets == 0) {
            ++_magazinesEmptied;
            report.magazineSeconds.push_back(static_cast<float>(_lastShotTime - _magazineStart));
            _magazineStart = -1;
        }
    }
    if (gun.isReloading && !_wasReloading) ++report.reloads;
    _wasReloading = gun.isReloading;
    _lastBullets = bullets;
}

bool RangeAutopilot::WeaponDone(const zr_Gun& gun) const {
    const WeaponReport& report = _reports[_weapon];
    if (gun.Info->Type == GunType::Knife) return report.shots >= kKnifeAttacks;
    // Rounds may still be leaving the gun, or a reload may be under way, so the counts are not
    // final yet.
    if (gun.isReloading || gun.grenadeFired || gun.isBursting) return false;
    const bool outOfRounds = gun.bulletsLeft() == 0 && gun.Ammo.numberOfClips == 0;
    // Asking for rounds in the gun makes the pilot wait for the reload after the last wanted
    // magazine, so that reload is counted too. A limit of 0 switches this test off and leaves only
    // running out of ammunition.
    const bool enough = _magazineLimit > 0 && _magazinesEmptied >= _magazineLimit && gun.bulletsLeft() > 0;
    return outOfRounds || enough;
}

void RangeAutopilot::NextWeapon() {
    _reports[_weapon].finished = true;
    ++_weapon;
    _phaseTime = 0;
    _phase = _weapon < _reports.size() ? Phase::Select : Phase::Done;
}

void RangeAutopilot::ReleaseTrigger(InputSink& sink) {
    if (!_triggerHeld) return;
    sink.MouseButtonUp(0);
    _triggerHeld = false;
}

void RangeAutopilot::Fire(InputSink& sink, zr_Gun& gun) {
    if (gun.isReloading || gun.bulletsLeft() == 0) {
        ReleaseTrigger(sink);
        // A gun that waits with an empty magazine gets its reload from the key, as a person would.
        if (!gun.isReloading && gun.Ammo.numberOfClips > 0 && _phaseTime > kReloadNudgeSeconds && !gun.grenadeFired) {
            sink.KeyDown(KeyCode::R);
            sink.KeyUp(KeyCode::R);
            _phaseTime = 0;
        }
        return;
    }
    if (gun.Info->Type == GunType::Machinegun) {
        // The button goes down once and stays down across calls until the magazine is empty, a
        // reload starts or the weapon is done.
        if (!_triggerHeld) sink.MouseButtonDown(0);
        _triggerHeld = true;
        return;
    }
    // Single shots: a tap, released in the next frame, whenever the gun can fire.
    if (_triggerHeld) return ReleaseTrigger(sink);
    if (!gun.m_CanFire() || gun.isBursting || gun.grenadeFired) return;
    sink.MouseButtonDown(0);
    _triggerHeld = true;
}

}  // namespace zr
