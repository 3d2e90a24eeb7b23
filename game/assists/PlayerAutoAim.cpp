/*
 * Works out how far the view should turn in one frame towards an enemy near the screen centre.
 * CalculateAutoAim counts down the lock, refreshes the visible targets, picks a candidate, weighs
 * it against the target already followed and scales the pixel offset by a strength. A member
 * enters the list through IsVisibleTarget, which uses SeesMember for the ray and MaxSqrDistance
 * for the gun's reach. _currentTarget and _followingTargetTime carry the lock between calls, so a
 * second call in the same frame would take the frame time off twice.
 */
#include "game/assists/PlayerAutoAim.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/assists/AutoaimTools.h"
#include "game/bots/TargetableObject.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/match/RoomMembersController.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/zr_GunInfo.h"

namespace zr {
namespace {

constexpr float kInAimCoef = 1.5f;           // the sticking zone: the body zone enlarged this much
constexpr float kRayLength = 100;            // metres of the visibility ray
constexpr float kMaxSqrDistance = 90000;     // 300 m: no bot farther is a target
constexpr float kCorrectionScale = 25;       // pixels to degrees, with the strength and the frame time
constexpr float kStillInput = 0.1f;          // input shorter than this counts as no input

struct Tuning {
    float tweak, sticking, maxSpeed;
};

// Read from the game data on first use and kept for the process, as the game reads it once.
const Tuning& ReadTuning() {
    // The three values share one optional, so they are read together and a StaticState reset drops
    // them together.
    static std::optional<Tuning>* tuning = [] {
        auto* t = new std::optional<Tuning>();
        StaticState::Register([t] { t->reset(); });
        return t;
    }();
    if (!*tuning) {
        const zr_GameData& data = *zr_GameData::Instance();
        *tuning = Tuning{data.tweakCoefficient, data.stickingCoefficient, data.maxAimSpeed};
    }
    return **tuning;
}

// Degrees between two vectors; 0 when either is too short to have a direction.
float Angle(glm::vec2 a, glm::vec2 b) {
    const float lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

// The point of a member the aim looks at: where others aim at it, else its root.
const GameObject* AimPoint(const RoomMember& member) {
    const GameObject* point = member.AimTarget.Get();
    return point ? point : member.Transform.Get();
}

// True for a trigger whose root carries no TargetableObject. A hit without a collider gives false
// and so blocks the ray. The caller must have checked that hit.transform() is not null.
bool IsForeignTrigger(const RaycastHit& hit) {
    const Collider* collider = hit.collider.Get();
    if (!collider || !collider->isTrigger()) return false;
    Transform& root = *hit.transform()->root();
    return root.gameObject().GetComponent<TargetableObject>() == nullptr;
}

}  // namespace

float PlayerAutoAim::TweakCoef() { return ReadTuning().tweak; }
float PlayerAutoAim::StickingCoefMAX() { return ReadTuning().sticking; }
float PlayerAutoAim::MAXSpeed() { return ReadTuning().maxSpeed; }

PlayerAutoAim::PlayerAutoAim(Transform& transformAimSource, zr_GunManager* gunManager)
    : _gunManager(gunManager), _transformAimSource(&transformAimSource.gameObject()),
      _playerId(zr_GameManager::kLocalPlayerViewID) {}

// Passing null for the members brings back the match manager's list, but the player id given here
// still applies.
void PlayerAutoAim::SetRoomMembers(const RoomMembersController* members, int playerId) {
    _roomMembers = members;
    _playerId = playerId;
}

const RoomMembersController* PlayerAutoAim::Members() const {
    if (_roomMembers) return _roomMembers;
    const zr_GameManager* match = zr_GameManager::Instance();
    return match ? match->RoomMembersController() : nullptr;
}

Camera* PlayerAutoAim::MainCamera() {
    if (!_mainCamera) _mainCamera = Camera::main();
    return _mainCamera.Get();
}

glm::vec3 PlayerAutoAim::CalculateAutoAim(glm::vec2 inputDir) {
    const float frameTime = Time::deltaTime();
    // Read before the countdown, so the frame in which the timer runs out still counts as locked.
    // The countdown also goes on through the early returns below.
    const bool locked = _followingTargetTime > 0;
    _followingTargetTime -= frameTime;

    const RoomMembersController* members = Members();
    Camera* camera = MainCamera();
    if (!members || !camera || !HasEnemyPlayers(*members)) return glm::vec3(0.0f);

    const glm::vec2 screen(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
    const glm::vec2 centre = AutoaimTools::ScreenCentre(screen);
    RefreshVisibleTargets(*members, *camera);

    std::optional<RectPriority> candidate;
    bool tweak = false;
    // With the centre inside some target's zone, all visible targets compete; otherwise only those
    // within the tweak radius do, at the tweak strength.
    if (AutoaimTools::IsTargetInAim(_availableTargets, centre)) {
        candidate = AutoaimTools::GetNearestTarget(_availableTargets, centre);
    } else {
        tweak = true;
        candidate = AutoaimTools::GetNearestTarget(AutoaimTools::GetTargetsForTweak(_availableTargets, screen), centre);
    }
    if (!locked && !candidate) return glm::vec3(0.0f);

    RectPriority target;
    if (candidate) {
        target = *candidate;
    } else {
        // A locked target may still be visible but outside the tweak radius. Its fresh rectangle
        // is taken from the list, because _currentTarget holds the one from an earlier frame.
        for (const RectPriority& fresh : _availableTargets)
            if (fresh.TargetId == _currentTarget.TargetId) target = fresh;
    }
    // While locked, nobody else takes over; the lock runs out unless the target is followed.
    if (locked && target.TargetId != _currentTarget.TargetId) return glm::vec3(0.0f);
    if (!locked) ++_stats.locks;
    _currentTarget = target;
    // Refilled on each frame that follows a target, so the lock outlasts the last such frame by
    // TIME_TO_SWAP_TARGET.
    _followingTargetTime = TIME_TO_SWAP_TARGET;

    const glm::vec2 correction = AutoaimTools::CalculateDirection(target.SimplePriorityZone, centre);
    float strength = StickingCoefMAX();
    if (AutoaimTools::IsAimInZone(target.SimplePriorityZone, true, kInAimCoef, centre)) {
        strength = StickingCoefMAX();
    } else if (tweak) {
        strength = TweakCoef();
    } else {
        // Reached when the centre lies in one target's zone while another target's middle is
        // nearer and even its enlarged square misses the centre.
        const float k = glm::length(inputDir) < kStillInput
                            ? 1.0f
                            : std::min(std::abs(Angle(inputDir, target.SimplePriorityZone.center())) / 90.0f, 1.0f);
        strength = StickingCoefMAX() * k;
    }

    if (glm::dot(correction, correction) < 1e-10f) return glm::vec3(0.0f);
    ++_stats.pulledFrames;
    // The frame time is multiplied in before the clamp, so MAXSpeed limits the turn of one call,
    // not of a second. It must not be negative, or the bounds given to std::clamp would cross.
    const float scale = frameTime * strength * kCorrectionScale;
    const float pitch = std::clamp(correction.x / screen.x * scale, -MAXSpeed(), MAXSpeed());
    const float yaw = std::clamp(correction.y / screen.y * scale, -MAXSpeed(), MAXSpeed());
    return {pitch, yaw, 0.0f};
}

// A quick way out before any projection or ray: it asks whether a non-allied member exists, not
// whether one can be seen.
bool PlayerAutoAim::HasEnemyPlayers(const RoomMembersController& members) const {
    const auto& all = members.RoomMembers();
    return std::any_of(all.begin(), all.end(), [&](const RoomMembersController::MemberPtr& member) {
        return member->Id != _playerId && !members.IsAllies(_playerId, member->Id);
    });
}

void PlayerAutoAim::RefreshVisibleTargets(const RoomMembersController& members, Camera& camera) {
    const zr_GunManager* guns = _gunManager.Get();
    // Returning before the clear leaves the previous list in place while there is no ready gun
    // manager.
    if (!guns || !guns->isReady()) return;
    _availableTargets.clear();
    for (const RoomMember* member : members.GetEnemies(_playerId)) {
        const GameObject* root = member->Transform.Get();
        const TargetableObject* targetable = root ? root->GetComponent<TargetableObject>() : nullptr;
        if (!targetable || !targetable->IsInitialized() || targetable->IsDead) continue;
        const ScreenRect body = targetable->GetScreenRect(TargetableObject::ZoneType::Body, camera);
        // Both zones get the body rectangle, so tests of the simple and the maximum priority zone
        // agree for these targets.
        const RectPriority target{member->Id, body, body};
        if (IsVisibleTarget(*member, target, camera)) _availableTargets.push_back(target);
    }
}

// The angle and screen tests come before the ray, so members far off the centre cost no physics
// query.
bool PlayerAutoAim::IsVisibleTarget(const RoomMember& member, const RectPriority& target, Camera& camera) const {
    const GameObject* point = AimPoint(member);
    const GameObject* source = _transformAimSource.Get();
    if (!point || !source) return false;
    const glm::vec3 aimPoint = point->transform().position();
    const Transform& eyes = camera.transform();
    const glm::vec3 toMember = aimPoint - eyes.position();
    const float lengths = glm::length(toMember);
    const float cosine = lengths > 0 ? glm::dot(eyes.forward(), toMember) / lengths : 1.0f;
    // This is a round cone about the view axis: with a field of view of 60, a member 30 degrees or
    // more off it is dropped.
    if (glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f))) >= camera.fieldOfView() / 2) return false;
    const glm::vec2 centre = AutoaimTools::ScreenCentre(
        {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())});
    if (!AutoaimTools::TargetRectInMyAim(target, centre)) return false;
    if (!SeesMember(member)) return false;
    const glm::vec3 fromSource = aimPoint - source->transform().position();
    const float sqrDistance = glm::dot(fromSource, fromSource);
    return sqrDistance <= kMaxSqrDistance && sqrDistance <= MaxSqrDistance();
}

bool PlayerAutoAim::SeesMember(const RoomMember& member) const {
    const GameObject* root = member.Transform.Get();
    const GameObject* point = AimPoint(member);
    GameObject* source = _transformAimSource.Get();
    if (!root || !point || !source) return false;
    const glm::vec3 origin = source->transform().position();
    const glm::vec3 direction = point->transform().position() - origin;
    // Source and aim point coincide, so there is no direction to normalize and nothing can stand
    // between them.
    if (glm::dot(direction, direction) <= 0) return true;
    const Transform& own = *source->transform().root();
    const auto hits = Physics::RaycastAll(origin, glm::normalize(direction), kRayLength, AutoaimTools::AimMaskCommon(),
                                          QueryTriggerInteraction::Collide);
    // The first hit that is not skipped decides, so the hits must run from near to far. The
    // member's own colliders are tested before the trigger rule, so a bot's zone counts as seeing
    // it, while another bot's zone in front hides it.
    for (const RaycastHit& hit : hits) {
        const Transform* struck = hit.transform();
        if (!struck) continue;
        if (struck->IsChildOf(root->transform())) return true;
        // The player's own body does not hide anyone, nor do triggers other than bots' zones.
        if (struck->IsChildOf(own) || IsForeignTrigger(hit)) continue;
        return false;
    }
    // No hit on the member within kRayLength means it is not seen, even if nothing stood in the
    // way.
    return false;
}

float PlayerAutoAim::MaxSqrDistance() const {
    const zr_GunManager* guns = _gunManager.Get();
    const zr_Gun* gun = guns ? guns->CurrentGun() : nullptr;
    // Without a gun or its info only the extra distance counts. A range of 50 with 10 extra gives
    // 60 × 60 = 3600, to compare with squared distances.
    const float range = (gun && gun->Info ? static_cast<float>(gun->Info->Range) : 0.0f) +
                        zr_GameData::Instance()->extraAimDistance;
    return range * range;
}

}  // namespace zr
