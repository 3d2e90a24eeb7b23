#include "apps/zrsim/MatchAutopilot.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSink.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/config/GameOptions.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/match/RoomMembersController.h"
#include "game/match/zr_GameManager.h"
#include "kit/controller/FirstPersonLook.h"

namespace zr {
namespace {

// How a person of average skill plays: they notice what is in front of them, need a moment to
// react, turn at a human speed, and their first shots go a few degrees wide.
constexpr float kSenseInterval = 0.15f;                      // seconds between looks round
constexpr float kSightRange = 70;                            // metres
constexpr float kFieldOfView = 55;                           // degrees either side of where they look
constexpr float kNoticeAnyway = 10;                          // metres: this close, heard if not seen
constexpr float kReactionFrom = 0.45f, kReactionTo = 0.85f;  // seconds
constexpr float kAimErrorFrom = 5, kAimErrorTo = 9;          // degrees
constexpr float kAimSettle = 0.9f;      // per second: how fast the error shrinks on target
constexpr float kTurnSpeed = 200;       // degrees per second while fighting
constexpr float kWalkTurnSpeed = 180;   // degrees per second while walking
constexpr float kFightRange = 28;       // metres: within it, they fight rather than walk
constexpr float kHurt = 0.4f;           // share of full health below which they give ground
constexpr float kStrayFromTeam = 10;    // metres ahead of the nearest team mate, at most
constexpr float kRepath = 1.5f;         // seconds between new paths
constexpr float kCornerReached = 0.7f;  // metres
constexpr float kStuckAfter = 1.5f;     // seconds without progress
constexpr float kEyeHeight = 1.6f;
constexpr float kRecoilPull = 0.5f;  // share of the gun's climb the hands pull back
constexpr int kSightBlockers = 1 << Layers::Default;

float Wrap(float degrees) {
    return std::fmod(degrees + 540.0f, 360.0f) - 180.0f;
}

glm::vec2 YawPitchTo(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    return {glm::degrees(std::atan2(d.x, d.z)),
            -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)))};
}

glm::vec3 RootOf(const RoomMember& member) {
    const GameObject* root = member.Transform.Get();
    return root ? root->transform().position() : glm::vec3(0.0f);
}

const RoomMember* Nearest(const std::vector<RoomMember*>& members, const glm::vec3& position) {
    const RoomMember* nearest = nullptr;
    for (const RoomMember* member : members)
        if (!nearest || glm::distance(position, RootOf(*member)) < glm::distance(position, RootOf(*nearest)))
            nearest = member;
    return nearest;
}

// The player's living team mates (none in free-for-all).
std::vector<RoomMember*> Allies(const RoomMembersController& members) {
    std::vector<RoomMember*> allies;
    const int player = zr_GameManager::kLocalPlayerViewID;
    for (const auto& member : members.RoomMembers())
        if (member->Id != player && member->IsAlive && members.IsAllies(player, member->Id))
            allies.push_back(member.get());
    return allies;
}

glm::vec3 AimOf(const RoomMember& member) {
    const GameObject* aim = member.AimTarget ? member.AimTarget.Get() : member.Transform.Get();
    return aim ? aim->transform().position() : glm::vec3(0.0f);
}

}  // namespace

void MatchAutopilot::Feed(InputSink& sink) {
    const float dt = Time::deltaTime();
    if (_mobile) _thumbs.BeginFrame(sink);
    View view;
    if (!See(view)) return ReleaseAll(sink);
    for (int key : _keysToRelease) sink.KeyUp(static_cast<KeyCode>(key));
    _keysToRelease.clear();

    _senseTimer -= dt;
    if (_senseTimer <= 0) {
        _senseTimer = kSenseInterval;
        ChooseTarget(view);
    }
    if (_target) _reaction -= dt;
    Move(sink, view);
    Aim(sink, view);
    Fire(sink, view);
}

bool MatchAutopilot::See(View& view) {
    zr_GameManager* match = zr_GameManager::Instance();
    if (!match || !match->IsGameStarted() || !match->IsLocalPlayerAlive()) return false;
    view.player = match->LocalPlayer();
    // The parts of the player's body, found once per life.
    if (_body.Get() != view.player) {
        _body = view.player;
        _look = view.player ? view.player->GetComponent<FirstPersonLook>() : nullptr;
        _guns = view.player ? view.player->GetComponentInChildren<zr_GunManager>() : nullptr;
    }
    view.look = _look.Get();
    view.guns = _guns.Get();
    if (!view.look || !view.guns || !view.guns->isReady()) return false;
    const Camera* camera = Camera::main();
    view.eyes = camera ? camera->transform().position()
                       : view.player->transform().position() + glm::vec3(0, kEyeHeight, 0);
    return true;
}

bool MatchAutopilot::Visible(const View& view, const RoomMember& enemy) const {
    return !Physics::Linecast(view.eyes, AimOf(enemy), kSightBlockers, QueryTriggerInteraction::Ignore);
}

void MatchAutopilot::ChooseTarget(const View& view) {
    zr_GameManager* match = zr_GameManager::Instance();
    const RoomMembersController* members = match->RoomMembersController();
    if (!members) return;
    // Stay on the enemy being fought while it is alive and in sight.
    if (_target && _target->IsAlive && Visible(view, *_target) &&
        glm::distance(view.eyes, AimOf(*_target)) < kSightRange)
        return;
    std::shared_ptr<RoomMember> best;
    float bestDistance = kSightRange;
    for (RoomMember* enemy : members->GetEnemies(match->LocalPlayerViewID())) {
        const float distance = glm::distance(view.eyes, AimOf(*enemy));
        if (distance >= bestDistance) continue;
        const float off = std::abs(Wrap(YawPitchTo(view.eyes, AimOf(*enemy)).x - view.look->Yaw()));
        if ((off > kFieldOfView && distance > kNoticeAnyway) || !Visible(view, *enemy)) continue;
        best = members->Find(enemy->Id);
        bestDistance = distance;
    }
    if (best == _target) return;
    _target = best;
    if (!_target) return;
    _reaction = Uniform(kReactionFrom, kReactionTo);
    const float angle = Uniform(0, 6.2832f);
    _aimError = glm::vec2(std::cos(angle), std::sin(angle) * 0.5f) * Uniform(kAimErrorFrom, kAimErrorTo);
}

void MatchAutopilot::Move(InputSink& sink, const View& view) {
    const float dt = Time::deltaTime();
    const glm::vec3 position = view.player->transform().position();
    _stuckTimer += dt;
    if (_stuckTimer > kStuckAfter) {
        if (_moving && glm::distance(position, _lastPosition) < 0.5f) {
            // Blocked: hop and take another way round.
            Press(sink, KeyCode::Space, "Jump");
            _strafe = -_strafe;
            _pathTimer = 0;
        }
        _stuckTimer = 0;
        _lastPosition = position;
    }
    if (_target && glm::distance(position, RootOf(*_target)) < kFightRange) {
        _strafeTimer -= dt;
        if (_strafeTimer <= 0) {
            _strafe = Uniform(0, 1) < 0.5f ? -1.0f : 1.0f;
            _strafeTimer = Uniform(0.8f, 1.8f);
        }
        const float distance = glm::distance(position, RootOf(*_target));
        // Hurt, they back away while they shoot; otherwise they keep a middle distance.
        const auto* health = view.player->GetComponent<zr_PlayerHealthManager>();
        const bool hurt = health && health->health < health->maxHealth * kHurt;
        Walk(sink, _strafe, hurt ? -0.8f : distance > 18 ? 0.6f : distance < 6 ? -0.6f : 0.0f);
        _moving = true;
        return;
    }
    // Hunt the nearest enemy, wherever it is; in a team, not so far ahead of the team that the
    // enemies meet the player alone.
    const RoomMembersController* members = zr_GameManager::Instance()->RoomMembersController();
    const RoomMember* nearest = Nearest(
        members ? members->GetEnemies(zr_GameManager::kLocalPlayerViewID) : std::vector<RoomMember*>{},
        position);
    if (const RoomMember* ally = members ? Nearest(Allies(*members), position) : nullptr;
        ally && nearest && glm::distance(position, RootOf(*ally)) > kStrayFromTeam &&
        glm::distance(RootOf(*ally), RootOf(*nearest)) > glm::distance(position, RootOf(*nearest)))
        nearest = ally;
    if (!nearest) {
        Walk(sink, 0, 0);
        _moving = false;
        return;
    }
    FollowPath(sink, view, RootOf(*nearest));
}

void MatchAutopilot::FollowPath(InputSink& sink, const View& view, const glm::vec3& goal) {
    const glm::vec3 position = view.player->transform().position();
    _pathTimer -= Time::deltaTime();
    if (_pathTimer <= 0 || _corner >= _path.size()) {
        _pathTimer = kRepath;
        _path.clear();
        _corner = 0;
        const NavWorld* world = Engine::Current().FindService<NavWorld>();
        NavMeshPath path;
        if (world && world->navMesh() && world->navMesh()->CalculatePath(position, goal, path))
            _path = path.corners;
        if (!_path.empty()) _corner = 1;  // the first corner is where the player stands
    }
    while (_corner < _path.size()) {
        const glm::vec3 to = _path[_corner] - position;
        if (glm::length(glm::vec2(to.x, to.z)) > kCornerReached) break;
        ++_corner;
    }
    if (_corner >= _path.size()) {
        Walk(sink, 0, 0);
        _moving = false;
        return;
    }
    const glm::vec3 to = _path[_corner] - position;
    Steer(sink, view, glm::normalize(glm::vec2(to.x, to.z)));
}

void MatchAutopilot::Steer(InputSink& sink, const View& view, glm::vec2 worldDirection) {
    const float yaw = glm::radians(view.look->Yaw());
    const glm::vec2 forward(std::sin(yaw), std::cos(yaw));
    const glm::vec2 right(std::cos(yaw), -std::sin(yaw));
    Walk(sink, glm::dot(worldDirection, right), glm::dot(worldDirection, forward));
    _moving = true;
}

void MatchAutopilot::Aim(InputSink& sink, const View& view) {
    if (_target) {
        const float dt = Time::deltaTime();
        _aimError *= std::exp(-kAimSettle * dt);
        glm::vec3 point = AimOf(*_target);
        const glm::vec2 aim = YawPitchTo(view.eyes, point) + _aimError;
        const float distance = glm::distance(view.eyes, point);
        // Turn towards the erring aim: the error is an angle, so place it at the target's range.
        const float yaw = glm::radians(aim.x), pitch = glm::radians(-aim.y);
        point = view.eyes + distance * glm::vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                                                 std::cos(yaw) * std::cos(pitch));
        return LookAt(sink, view, point, kTurnSpeed * dt);
    }
    // Walking: look where the path goes, at eye height.
    if (_corner < _path.size()) {
        const glm::vec3 corner = _path[_corner] + glm::vec3(0, kEyeHeight, 0);
        LookAt(sink, view, glm::vec3(corner.x, view.eyes.y, corner.z), kWalkTurnSpeed * Time::deltaTime());
    }
}

void MatchAutopilot::LookAt(InputSink& sink, const View& view, const glm::vec3& point, float maxDegrees) {
    const FirstPersonLook& look = *view.look;
    const glm::vec2 wanted = YawPitchTo(view.eyes, point);
    float dyaw = std::clamp(Wrap(wanted.x - look.Yaw()), -maxDegrees, maxDegrees);
    // The recoil climbs; the hands pull the view back down, though not all the way.
    float dpitch =
        std::clamp(wanted.y - (look.Pitch() - kRecoilPull * look.Recoil()), -maxDegrees, maxDegrees);
    Turn(sink, view, dyaw, dpitch);
}

void MatchAutopilot::Turn(InputSink& sink, const View& view, float yawDegrees, float pitchDegrees) {
    const FirstPersonLook& look = *view.look;
    if (_mobile) {
        // The touch pad turns by the finger's pixels × the sensitivity × the frame time.
        const float perPixel = std::max(look.sensitivityX, 0.01f) * std::max(Time::deltaTime(), 1e-4f);
        return _thumbs.Look(sink, glm::vec2(yawDegrees, -pitchDegrees) / perPixel);
    }
    const glm::vec2 pixels(yawDegrees / (0.1f * std::max(look.sensitivityX, 0.01f)),
                           -pitchDegrees / (0.1f * std::max(look.sensitivityY, 0.01f)));
    // A mouse moves in whole counts; the part of a count not moved yet waits for the next frame.
    _mouseCarry += pixels;
    const glm::vec2 counts = glm::round(_mouseCarry);
    _mouseCarry -= counts;
    if (counts != glm::vec2(0.0f)) sink.MouseMoveBy(counts);
}

void MatchAutopilot::Walk(InputSink& sink, float right, float forward) {
    if (_mobile) return _thumbs.Stick(sink, {right, forward});
    sink.SetAxis("Horizontal", right);
    sink.SetAxis("Vertical", forward);
}

void MatchAutopilot::Trigger(InputSink& sink, bool down) {
    if (down == _triggerHeld) return;
    _triggerHeld = down;
    if (_mobile) return _thumbs.Hold(sink, "Fire", down);
    if (down)
        sink.MouseButtonDown(0);
    else
        sink.MouseButtonUp(0);
}

void MatchAutopilot::Press(InputSink& sink, KeyCode key, const char* button) {
    if (_mobile) return _thumbs.Tap(sink, button);
    Tap(sink, static_cast<int>(key));
}

bool MatchAutopilot::LeavesTriggerToAutoShoot() const { return _mobile && GameOptions::IsAutoShoot(); }

void MatchAutopilot::Fire(InputSink& sink, const View& view) {
    zr_GunManager& guns = *view.guns;
    zr_Gun* gun = guns.CurrentGun();
    _switchTimer -= Time::deltaTime();
    _reloadTimer -= Time::deltaTime();
    if (!gun || !gun->Info || guns.isSwitching()) return Trigger(sink, false);
    const GunType type = gun->Info->Type;
    const bool usable = type != GunType::Knife && type != GunType::Grenade && type != GunType::Launcher;
    const bool empty = gun->bulletsLeft() == 0 && !gun->Ammo.HasReserve() && !gun->isReloading;
    if (!usable || empty) return SwitchWeapon(sink, guns);
    if (LeavesTriggerToAutoShoot()) return Reload(sink, *gun);
    bool onTarget = false;
    if (_target && _reaction <= 0) {
        const glm::vec2 to = YawPitchTo(view.eyes, AimOf(*_target));
        const float distance = glm::distance(view.eyes, AimOf(*_target));
        // Fire once the crosshair is about on the body (half a metre across at its range).
        const float tolerance = std::max(glm::degrees(std::atan2(0.45f, distance)), 1.2f);
        const float offYaw = Wrap(to.x - view.look->Yaw());
        const float offPitch = to.y - (view.look->Pitch() - view.look->Recoil());
        onTarget = std::abs(offYaw) < tolerance && std::abs(offPitch) < tolerance * 1.6f;
    }
    if (!onTarget || gun->isReloading || gun->bulletsLeft() == 0) {
        Trigger(sink, false);
        return Reload(sink, *gun);
    }
    if (type == GunType::Machinegun) return Trigger(sink, true);
    // Single shots and bursts: a tap whenever the gun is ready again.
    if (_triggerHeld) return Trigger(sink, false);
    if (!gun->m_CanFire() || gun->isBursting) return;
    Trigger(sink, true);
}

void MatchAutopilot::Reload(InputSink& sink, zr_Gun& gun) {
    if (gun.isReloading || !gun.Ammo.HasReserve() || _reloadTimer > 0) return;
    const bool out = gun.bulletsLeft() == 0;
    const bool low = !_target && gun.bulletsLeft() < gun.Ammo.bulletsPerClip * 0.35f;
    if (!out && !low) return;
    Press(sink, KeyCode::R, "Reload");
    _reloadTimer = 1.0f;
}

void MatchAutopilot::SwitchWeapon(InputSink& sink, zr_GunManager& guns) {
    Trigger(sink, false);
    if (_switchTimer > 0 || guns.Guns().size() < 2) return;
    if (_mobile)
        _thumbs.Tap(sink, "WeaponSwitcher/Next");
    else
        sink.MouseScroll({0, 1});
    _switchTimer = 1.0f;
}

void MatchAutopilot::Tap(InputSink& sink, int key) {
    sink.KeyDown(static_cast<KeyCode>(key));
    _keysToRelease.push_back(key);
}

void MatchAutopilot::ReleaseAll(InputSink& sink) {
    Trigger(sink, false);
    for (int key : _keysToRelease) sink.KeyUp(static_cast<KeyCode>(key));
    _keysToRelease.clear();
    if (_mobile)
        _thumbs.ReleaseAll(sink);
    else
        Walk(sink, 0, 0);
    _target.reset();
    _path.clear();
    _moving = false;
}

}  // namespace zr
