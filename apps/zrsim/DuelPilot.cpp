/*
 * Runs a list of shooting cases against a dummy and compares each hit's damage with DuelFormula's.
 * Feed is called each frame and moves a case through its phases: select the weapon, wait for it to
 * be drawn, place a dummy, then aim, fire and settle until the dummy is down or the case gives up.
 * Input goes through the sink as mouse and key events, while hits and blasts come back through
 * callbacks. The last entry of _results belongs to the case being played, and _healthBefore and
 * _armourBefore hold the dummy's state before the next hit.
 */
#include "apps/zrsim/DuelPilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSink.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/gunplay/damage/ArmorManager.h"
#include "game/gunplay/damage/zr_BodyPart.h"
#include "game/gunplay/damage/zr_BodyPartManager.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/gunplay/gun/zr_Bullet.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/match/RoomMember.h"
#include "game/match/RoomMembersController.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameManager.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/WeaponData.h"
#include "kit/controller/FirstPersonLook.h"
#include "kit/projectile/Projectile.h"

namespace zr {
namespace {

// Measured within one phase, since _phaseTime returns to 0 at each change of phase.
constexpr float kStallSeconds = 60;
constexpr int kShotLimit = 40;       // trigger pulls per case before giving up on a kill
constexpr float kKnifeReach = 1.5f;  // metres: within every knife's range
constexpr float kLaneMargin = 3;     // metres of clear lane past the furthest distance
constexpr float kSteadyDegrees = 0.03f;
constexpr float kWalkSteadyDegrees = 0.2f;
constexpr float kWalkSpeed = 1.2f;  // metres per second across the lane
constexpr float kWalkWidth = 1.5f;  // metres either side
constexpr float kWalkDistance = 15;
constexpr float kGrenadeShort = 1.5f;  // metres a lobbed grenade is aimed short of the feet
// The layers tested when looking for a clear lane and level ground.
constexpr int kSolid = (1 << Layers::Default) | (1 << Layers::Ground) | (1 << Layers::Water);
constexpr int kDummyMemberId = 2;
const glm::vec3 kUp(0, 1, 0);

// Weapons of these types get one shot per case, have their own aiming point, and are judged by the
// explosion instead of a bullet's hit.
bool IsExplosive(GunType type) {
    return type == GunType::Grenade || type == GunType::Launcher;
}
bool CanScope(GunType type) {
    return type != GunType::Grenade && type != GunType::Knife;
}

zr_GunManager* GunsOf(GameObject* player) {
    return player ? player->GetComponentInChildren<zr_GunManager>() : nullptr;
}

FirstPersonLook* LookOf(GameObject* player) {
    return player ? player->GetComponent<FirstPersonLook>() : nullptr;
}

GameObject* LocalPlayer() {
    zr_GameManager* match = zr_GameManager::Instance();
    return match ? match->LocalPlayer() : nullptr;
}

// Degrees of yaw and pitch (up negative) that look from `from` at `to`.
glm::vec2 Angles(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    // Yaw 0 looks along +z and 90 along +x. A point 10 m ahead and 10 m higher gives a pitch of
    // -45.
    return {glm::degrees(std::atan2(d.x, d.z)),
            -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)))};
}

// The pitch (degrees, up negative) that lobs a projectile of `speed` with gravity over
// `horizontal` metres to land `drop` metres lower; the flatter of the two arcs, 45 degrees up
// when it cannot reach.
float LobPitch(float speed, float horizontal, float drop) {
    const float g = 9.81f, v2 = speed * speed;
    const float rise = -drop;
    // The usual trajectory equation solved for the tangent of the angle; a negative value means
    // out of reach. At 20 m/s over 10 m of level ground the root is about 387.8, the tangent 0.125
    // and the result about -7.1 degrees. Level reach ends near 40.8 m.
    const float root = v2 * v2 - g * (g * horizontal * horizontal + 2 * rise * v2);
    if (root < 0 || horizontal <= 0) return -45;
    return -glm::degrees(std::atan((v2 - std::sqrt(root)) / (g * horizontal)));
}

}  // namespace

// Builds the cases and subscribes, but touches no player: that waits for Start. Both callbacks
// keep `this`, so the pilot has to stay at one address.
DuelPilot::DuelPilot(std::vector<int> weapons, std::vector<float> distances) {
    MakeCases(weapons, distances);
    _hits = zr_Bullet::onBulletHit().Scoped(
        [this](const zr_Bullet& bullet, const RaycastHit& hit) { OnBulletHit(bullet, hit); });
    _blasts = Projectile::onExploded().Scoped([this](const Projectile& projectile, const glm::vec3& at,
                                                     GameObject*) { OnExploded(projectile, at); });
}

DuelPilot::~DuelPilot() = default;

void DuelPilot::Fail(const std::string& why) {
    // Ends the whole run, not just the case: once Done, Feed does nothing more.
    _failure = why;
    _phase = Phase::Done;
}

// --- the cases -------------------------------------------------------------------------------------

void DuelPilot::MakeCases(const std::vector<int>& weapons, const std::vector<float>& distances) {
    const WeaponData& data = WeaponData::Instance();
    for (int weapon : weapons) {
        const GunType type = data.GetType(weapon);
        if (IsExplosive(type)) {
            // The fields are weapon, distance, head, armour and walking. An explosive weapon gets
            // one armoured case per distance, since a blast strikes no particular box.
            for (float d : distances) _cases.push_back({weapon, d, false, true, false});
            continue;
        }
        const bool knife = type == GunType::Knife;
        // Four cases per distance: chest and head, each without and with armour. A gun with two
        // distances thus has 8 standing cases, and 9 with the walking one below.
        for (float d : distances)
            for (bool head : {false, true})
                for (bool armour : {false, true}) _cases.push_back({weapon, d, head, armour, false});
        // A knife also gets four cases close up, because the distances asked for may all be beyond
        // its range; those are skipped in BeginCase with a note.
        if (knife)
            for (bool head : {false, true})
                for (bool armour : {false, true})
                    _cases.push_back({weapon, kKnifeReach, head, armour, false});
    }
    // Then the dummy walks across the lane, and each gun fires at it once more.
    for (int weapon : weapons) {
        const GunType type = data.GetType(weapon);
        if (!IsExplosive(type) && type != GunType::Knife)
            _cases.push_back({weapon, kWalkDistance, false, false, true});
    }
}

void DuelPilot::Start() {
    // Feed calls this only once the player has a ready gun manager and the match has started, so
    // the player is taken to exist here and in ChooseLane.
    if (_cases.empty()) return Fail("no weapon to duel with");
    if (!ChooseLane()) return Fail("no straight clear lane on this map for the distances asked");
    GameObject* player = LocalPlayer();
    player->transform().SetPosition(_laneStart);
    if (FirstPersonLook* look = LookOf(player)) look->SetLook(0, _laneYaw);
    if (const zr_GameManager* match = zr_GameManager::Instance())
        if (RoomMembersController* members = match->RoomMembersController()) {
            _member = std::make_shared<RoomMember>("Dummy", Team::Team2, kDummyMemberId, false, false);
            members->TryAdd(_member);
        }
    BeginCase();
}

bool DuelPilot::ChooseLane() {
    // The lane has to fit the furthest case and the margin: 30 m asked for means 33 m clear. The
    // player's own position is tried first, then the spawn points, each in 36 directions ten
    // degrees apart, and the first that passes is kept.
    float furthest = 0;
    for (const Case& c : _cases) furthest = std::max(furthest, c.distance);
    const float length = furthest + kLaneMargin;
    std::vector<glm::vec3> starts{LocalPlayer()->transform().position()};
    if (const zr_GameManager* match = zr_GameManager::Instance())
        if (SpawnPointsManager* points = match->SpawnPointsManager())
            for (const auto* list :
                 {&points->teamOnePoints(), &points->teamTwoPoints(), &points->commonPoints()})
                for (SpawnPoint* point : *list) starts.push_back(point->transform().position());
    for (const glm::vec3& start : starts)
        for (int step = 0; step < 36; ++step) {
            const float yaw = 10.0f * static_cast<float>(step);
            const glm::vec3 direction(std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw)));
            bool clear = true;
            // Three parallel rays, near the ground, at waist height and at head height, so neither
            // a low step nor a high beam is missed.
            for (float h : {0.3f, 0.9f, 1.7f})
                clear = clear && !Physics::Raycast(start + kUp * h, direction, length, kSolid,
                                                   QueryTriggerInteraction::Ignore);
            // The ground is sampled every 2 m with a ray from 1 m above the start's height to 1 m
            // below. A sample with no ground, or ground 0.25 m or more off the start's height,
            // rejects the direction, because the cases place the dummy at that height.
            for (float d = 2; clear && d <= length; d += 2) {
                RaycastHit ground;
                clear = Physics::Raycast(start + direction * d + kUp * 1.0f, -kUp, ground, 2.0f, kSolid,
                                         QueryTriggerInteraction::Ignore) &&
                        std::abs(ground.point.y - start.y) < 0.25f;
            }
            if (!clear) continue;
            _laneStart = start;
            _laneDirection = direction;
            _laneYaw = yaw;
            return true;
        }
    return false;
}

void DuelPilot::BeginCase() {
    if (_case >= _cases.size()) {
        _phase = Phase::Done;
        return;
    }
    const Case& c = _cases[_case];
    Result result;
    result.c = c;
    const GunType type = WeaponData::Instance().GetType(c.weapon);
    const zr_GunInfo& info = WeaponData::Instance().GetWeapon(c.weapon);
    // A knife case out of reach still gets its result, with a note, so that the report has an
    // entry for it. It never enters a phase, and the call goes straight on to the next case.
    if (type == GunType::Knife && c.distance > static_cast<float>(info.Range)) {
        result.note = "out of reach (" + std::to_string(info.Range) + " m)";
        _results.push_back(std::move(result));
        ++_case;
        return BeginCase();
    }
    _results.push_back(std::move(result));
    _phase = Phase::Select;
    _phaseTime = 0;
}

void DuelPilot::EndCase() {
    Result& r = _results.back();
    // The formula's count for the hits as they landed (the boxes struck, in that order).
    float health = r.startHealth;
    int armour = r.startArmour;
    for (std::size_t i = 0; i < r.hits.size() && r.formulaHitsToKill < 0; ++i) {
        const HitPrediction& p = r.hits[i].expected;
        const int soaked = p.armoured ? std::min(p.onBox, armour) : 0;
        armour -= soaked;
        health -= static_cast<float>(p.onBox - soaked);
        if (health < 1) r.formulaHitsToKill = static_cast<int>(i) + 1;
    }
    for (const Hit& hit : r.hits) r.agrees = r.agrees && hit.agrees;
    // A case agrees only when every hit did and the kill came at the predicted hit.
    r.agrees = r.agrees && r.killedAfter == r.formulaHitsToKill;
    ++_case;
    BeginCase();
}

// --- each frame ----------------------------------------------------------------------------------

void DuelPilot::Feed(InputSink& sink) {
    if (_phase == Phase::Done) return;
    _phaseTime += Time::deltaTime();
    const zr_GameManager* match = zr_GameManager::Instance();
    zr_GunManager* guns = GunsOf(LocalPlayer());
    if (_phase == Phase::WaitForPlayer) {
        // A gun manager is found only through the match's local player, so `match` is not null
        // when `guns` is set.
        if (guns && guns->isReady() && match->IsGameStarted())
            Start();
        else if (_phaseTime > kStallSeconds)
            Fail("the player never got ready to fire");
        return;
    }
    if (!guns) return Fail("the player is gone");
    if (_phaseTime > kStallSeconds) {
        const zr_Gun* g = guns->CurrentGun();
        return Fail(Format("weapon {0} stalled ({1} rounds, {2} in reserve)", _cases[_case].weapon,
                           g ? g->bulletsLeft() : 0, g ? g->Ammo.numberOfClips : 0));
    }
    // The dummy moves before the aim is worked out, so the aim follows this frame's position.
    if (_cases[_case].walking) Walk();
    switch (_phase) {
        case Phase::Select:
            return Select(sink, *guns);
        case Phase::Draw: {
            const zr_Gun* gun = guns->CurrentGun();
            // A gun that is reloading counts as drawn, as the Aim phase does its own waiting until
            // it can fire.
            if (gun && !guns->isSwitching() && (gun->CanFire || gun->isReloading)) {
                _phase = Phase::Place;
                _phaseTime = 0;
            }
            return;
        }
        case Phase::Place:
            return Place();
        default:
            break;
    }
    zr_Gun* gun = guns->CurrentGun();
    if (!gun) return Fail("no gun is drawn");
    const bool scope = CanScope(gun->Info->Type);
    // _scope remembers whether the right button is held, so the sink hears only of changes. Going
    // from a gun to a knife or grenade releases it.
    if (scope != _scope) {
        scope ? sink.MouseButtonDown(1) : sink.MouseButtonUp(1);
        _scope = scope;
    }
    if (_phase == Phase::Aim) {
        // A gun left empty with rounds in reserve gets its reload from the key, as a person would.
        if (gun->bulletsLeft() == 0 && !gun->isReloading && gun->Ammo.HasReserve() && _phaseTime > 0.5f) {
            sink.KeyDown(KeyCode::R);
            sink.KeyUp(KeyCode::R);
            // Restarting the time leaves half a second before the key can be pressed again, and
            // restarts the stall limit too.
            _phaseTime = 0;
        }
        const bool steady = Aim(sink, AimPoint());
        // Frames in a row on target; one miss starts the count again. Firing takes two, so a view
        // that merely sweeps across the point does not set it off.
        _steady = steady ? _steady + 1 : 0;
        // A weapon with a scope also waits until it is really aiming, not just until the button is
        // down.
        const bool ready =
            gun->m_CanFire() && !gun->isBursting && !gun->grenadeFired && (!scope || gun->isAiming());
        if (_steady >= 2 && ready && _phaseTime > 0.15f) {
            _phase = Phase::Fire;
            _phaseTime = 0;
        }
        return;
    }
    if (_phase == Phase::Fire) return Fire(sink, *gun);
    Settle(sink, *gun);
}

void DuelPilot::Select(InputSink& sink, zr_GunManager& guns) {
    // Called each frame until the wanted gun is current. No wheel step is sent during a switch, so
    // each step finishes before the next is decided.
    if (guns.isSwitching()) return;
    int index = -1;
    for (std::size_t i = 0; i < guns.Guns().size(); ++i)
        if (const zr_Gun* gun = guns.Guns()[i].Get(); gun && gun->GunID == _cases[_case].weapon)
            index = static_cast<int>(i);
    if (index < 0) return Fail("the player has no weapon " + std::to_string(_cases[_case].weapon));
    if (guns.CurrentIndex() == index) {
        _phase = Phase::Draw;
        _phaseTime = 0;
        return;
    }
    // Down the list with the wheel, as a person would.
    sink.MouseScroll({0, 1});
}

// A fresh dummy down the lane: full health, armour from the inventory when the case has it.
void DuelPilot::Place() {
    // The last dummy and its fallen body go, so nothing stands in the lane.
    GameObject* old = _dummy.Get();
    if (old) Object::Destroy(old);
    // A body still attached under the old dummy goes with it; only one that has left it needs its
    // own call.
    if (GameObject* body = _body.Get(); body && &body->transform().root()->gameObject() != old)
        Object::Destroy(body);
    const Case& c = _cases[_case];
    GameObject* dummy = Resources::Instantiate("Characters/Dummy");
    if (!dummy) return Fail("the dummy template \"Characters/Dummy\" cannot be made");
    // Turned by 180 degrees from the lane's yaw, so that the dummy faces the player.
    dummy->transform().SetPositionAndRotation(_laneStart + _laneDirection * c.distance,
                                              glm::quat(glm::radians(glm::vec3(0, _laneYaw + 180, 0))));
    _dummy = dummy;
    _health = dummy->GetComponent<zr_PlayerHealthManager>();
    if (auto* body = dummy->GetComponentInChildren<zr_BodyPartManager>()) _body = &body->gameObject();
    ArmorManager* armour = dummy->GetComponent<ArmorManager>();
    if (!_health || !armour) return Fail("the dummy has no health or armour");
    if (c.armour) {
        // An item is added only when the inventory has none, so repeated armoured cases do not
        // pile them up.
        if (!InventorySystem::Instance().IsHaveArmorItems()) InventorySystem::Instance().AddArmorItem(1);
        armour->ResetArmor();
    }
    if (_member) _member->UpdateAfterSpawn(dummy, dummy);
    // A pick-up for the drawn gun, so it cannot run dry within a case.
    zr_EventHandler::CallAmmoPickUp(0, kShotLimit, kShotLimit);
    _results.back().formula = HitPrediction();
    // The negative value also makes OnBulletHit ignore hits until Fire has read the starting
    // health and armour.
    _healthBefore = -1;  // taken once the dummy has started
    _walkPhase = 0;
    _blastPending = false;
    _phase = Phase::Aim;
    _phaseTime = 0;
    _steady = 0;
}

glm::vec3 DuelPilot::AimPoint() const {
    const GameObject* dummy = _dummy.Get();
    // Fallbacks keep a point to aim at: 10 m down the lane without a dummy, and 1.2 m above the
    // dummy's root when its bones cannot be found.
    if (!dummy) return _laneStart + _laneDirection * 10.0f;
    const Case& c = _cases[_case];
    const GameObject* bodyObject = _body.Get();
    const auto* body = bodyObject ? bodyObject->GetComponent<zr_BodyPartManager>() : nullptr;
    const Animator* bones = body ? body->animator() : nullptr;
    const GunType type = WeaponData::Instance().GetType(c.weapon);
    // A grenade is lobbed to land short of the dummy's feet and roll on; a round flies at its legs.
    if (type == GunType::Grenade) return dummy->transform().position() - _laneDirection * kGrenadeShort;
    if (IsExplosive(type)) return dummy->transform().position() + kUp * 0.6f;
    const Transform* bone =
        bones ? bones->GetBoneTransform(c.head ? HumanBodyBones::Head : HumanBodyBones::Chest) : nullptr;
    // The middle of the box: the head box and the chest box stand above their bones.
    return bone ? bone->position() + kUp * (c.head ? 0.1f : 0.08f)
                : dummy->transform().position() + kUp * 1.2f;
}

// Turns the view towards `point` with the mouse; true once it points there.
bool DuelPilot::Aim(InputSink& sink, const glm::vec3& point) {
    const Camera* eyes = Camera::main();
    FirstPersonLook* look = LookOf(LocalPlayer());
    if (!eyes || !look) return false;
    glm::vec2 want = Angles(eyes->transform().position(), point);
    const Case& c = _cases[_case];
    const zr_Gun* gun = GunsOf(LocalPlayer())->CurrentGun();
    // For explosives the pitch of a falling projectile is worked out from the muzzle, while the
    // yaw still comes from the eyes. The launch speed is read from the prefab's Projectile
    // component, with 20 when none gives it.
    if (gun && IsExplosive(gun->Info->Type) && gun->muzzlePoint) {
        const glm::vec3 from = gun->muzzlePoint->transform().position();
        const glm::vec3 d = point - from;
        float speed = 20;
        if (auto prefab = Resources::LoadJson(gun->grenade))
            for (const auto& component : (*prefab)["components"])
                if (component.value("type", "") == "Projectile")
                    speed = component.value("launchSpeed", speed);
        // A prefab with "Rocket" in its name is taken to fly straight and keeps the direct pitch.
        const bool falls = gun->grenade.find("Rocket") == std::string::npos;
        if (falls) want.y = LobPitch(speed, std::sqrt(d.x * d.x + d.z * d.z), -d.y);
    }
    // Brings the turn into -180 to 180 so the view takes the short way round. Wanting 170 from
    // -170 gives 340, plus 540 is 880, which leaves 160, and the turn is -20. fmod keeps the sign
    // of its input, so the raw difference must not fall below -540.
    const float dyaw = std::fmod(want.x - look->Yaw() + 540.0f, 360.0f) - 180.0f;
    const float dpitch = want.y - look->Pitch();
    // Degrees of turn per pixel; the lower bound on the sensitivity avoids a division by zero.
    const float perPixelX = 0.1f * std::max(look->sensitivityX, 0.01f);
    const float perPixelY = 0.1f * std::max(look->sensitivityY, 0.01f);
    const glm::vec2 pixels(std::clamp(dyaw / perPixelX, -300.0f, 300.0f),
                           std::clamp(-dpitch / perPixelY, -300.0f, 300.0f));
    // Half the distance is sent each frame, so the view closes in without overshooting. At
    // sensitivity 2 a pixel is 0.2 degrees, so an error of 10 degrees is 50 pixels and 25 are
    // sent.
    if (std::abs(pixels.x) > 0.01f || std::abs(pixels.y) > 0.01f) sink.MouseMoveBy(pixels * 0.5f);
    const float tolerance = c.walking ? kWalkSteadyDegrees : kSteadyDegrees;
    // Judged on the error found before this frame's movement, so the final small correction is
    // confirmed a frame later.
    return std::abs(dyaw) < tolerance && std::abs(dpitch) < tolerance;
}

void DuelPilot::Fire(InputSink& sink, zr_Gun& gun) {
    // Only the first shot of a case gets here with a negative value. The starting state is taken
    // now because the dummy has had the Aim phase's frames in which to start.
    if (_healthBefore < 0 && _health) {
        _healthBefore = _health->health;
        _armourBefore = _health->_armor ? _health->_armor->armorPoints : 0;
        Result& r = _results.back();
        const Case& c = r.c;
        r.startHealth = _healthBefore;
        r.startArmour = _armourBefore;
        if (!IsExplosive(gun.Info->Type)) {
            const int bone = static_cast<int>(c.head ? HumanBodyBones::Head : HumanBodyBones::Chest);
            // This prediction uses the case's nominal distance; each recorded bullet hit gets its
            // own from where the bullet came from. A knife has no fall-off, hence 0.
            const float distance = gun.Info->Type == GunType::Knife ? 0.0f : c.distance;
            r.formula = DuelFormula::Bullet(BaseDamage(c.weapon), gun.Info->distanceDamageReduceCoef,
                                            distance, bone, _armourBefore);
        }
    }
    // The button stays down until Settle releases it on a later frame, so the game sees it held.
    sink.MouseButtonDown(0);
    _trigger = true;
    ++_results.back().shots;
    _blastPending = IsExplosive(gun.Info->Type);
    _phase = Phase::Settle;
    _phaseTime = 0;
}

void DuelPilot::Settle(InputSink& sink, zr_Gun& gun) {
    if (_trigger) {
        sink.MouseButtonUp(0);
        _trigger = false;
    }
    const GunType type = gun.Info->Type;
    // The slowest bullet crosses the lane in under half a second; a lobbed round takes longer.
    const float wait = IsExplosive(type) ? 8.0f : 0.45f;
    // For a bullet or knife this simply waits 0.45 s. An explosive is over once its blast has been
    // heard and 0.2 s have passed; if none comes, the 8 s limit moves the case on.
    const bool over = IsExplosive(type) ? !_blastPending && _phaseTime > 0.2f : _phaseTime > wait;
    if (!over && _phaseTime <= wait) return;
    // A burst or a launch still under way is waited out, so that none of its rounds falls into the
    // next shot or case.
    if (gun.isBursting || gun.grenadeFired) return;
    if (_blastToRecord && _health) {
        HitPrediction blast;
        // Armour takes nothing from a blast, so the same damage stands at every stage and toArmour
        // stays 0. The bone -1 marks a hit on no particular box.
        blast.record = blast.onBox = blast.toHealth = _results.back().blastExpected;
        RecordHit(-1, _results.back().blastDistance, blast);
        _blastToRecord = false;
    }
    if (type == GunType::Knife && _health) {
        // The blade has no bullet to follow: what it did is what the dummy lost (armour or health).
        const int bone = static_cast<int>(_cases[_case].head ? HumanBodyBones::Head : HumanBodyBones::Chest);
        const int armourNow = _health->_armor ? _health->_armor->armorPoints : 0;
        // No change means the blow missed, and no hit is recorded.
        if (_health->health != _healthBefore || armourNow != _armourBefore)
            RecordHit(bone, 0, DuelFormula::Knife(BaseDamage(gun.GunID), bone, _armourBefore));
    }
    Result& r = _results.back();
    // An explosive case ends after its single shot even if the dummy lives; the others go on until
    // the kill or the shot limit.
    const bool finished = DummyDown() || r.shots >= kShotLimit || IsExplosive(type);
    if (finished) return EndCase();
    _phase = Phase::Aim;
    _phaseTime = 0;
    _steady = 0;
}

void DuelPilot::Walk() {
    GameObject* dummy = _dummy.Get();
    if (!dummy || DummyDown()) return;
    // Dividing by the width makes kWalkSpeed the top speed, reached in mid-lane: 1.5 m times 1.2 /
    // 1.5 gives 1.2 m/s, falling to 0 at either end. The position is worked out anew from the lane
    // each time, so no error builds up.
    _walkPhase += Time::deltaTime() * kWalkSpeed / kWalkWidth;
    const glm::vec3 across = glm::cross(kUp, _laneDirection);
    dummy->transform().SetPosition(_laneStart + _laneDirection * _cases[_case].distance +
                                   across * (kWalkWidth * std::sin(_walkPhase)));
}

// --- what the game did ---------------------------------------------------------------------------

bool DuelPilot::DummyDown() const {
    return _health && _health->dead;
}

float DuelPilot::BaseDamage(int weapon) const {
    const zr_Gun* gun = GunsOf(LocalPlayer()) ? GunsOf(LocalPlayer())->CurrentGun() : nullptr;
    const zr_GunInfo& info = WeaponData::Instance().GetWeapon(weapon);
    // Starts from the default tier, which the inventory may replace with the player's current one.
    // The gun's extra damage counts only when the gun asked about is the one drawn.
    GunUpgradeParameters tier = info.GetUpgrade(info.defaultTierNumber);
    InventorySystem::Instance().TryGetCurrentUpgrade(weapon, tier);
    return static_cast<float>(tier.Damage + (gun && gun->GunID == weapon ? gun->extraDamage : 0));
}

void DuelPilot::RecordHit(int bone, float distance, const HitPrediction& expected) {
    Result& r = _results.back();
    Hit hit;
    hit.bone = bone;
    hit.distance = distance;
    hit.expected = expected;
    // What was taken is the difference from the last recorded state, so this must run after the
    // game has dealt the damage and once per hit. The state is then moved forward, so that the
    // next hit is measured alone.
    const int armourNow = _health->_armor ? _health->_armor->armorPoints : 0;
    hit.armourTaken = _armourBefore - armourNow;
    hit.healthTaken = _healthBefore - _health->health;
    // The last hit takes what health was left.
    hit.healthExpected = std::min(static_cast<float>(expected.toHealth), _healthBefore);
    hit.agrees = hit.armourTaken == expected.toArmour && hit.healthTaken == hit.healthExpected;
    r.hits.push_back(hit);
    // Counts from 1 and is set once, by the hit that found the dummy dead.
    if (_health->dead && r.killedAfter < 0) r.killedAfter = static_cast<int>(r.hits.size());
    _healthBefore = _health->health;
    _armourBefore = armourNow;
}

void DuelPilot::OnBulletHit(const zr_Bullet& bullet, const RaycastHit& hit) {
    GameObject* dummy = _dummy.Get();
    GameObject* struck = hit.gameObject.Get();
    // Below 1 means either that the starting state has not been read yet or that the dummy was
    // already dead.
    if (!dummy || !struck || !_health || _healthBefore < 1) return;
    // The dummy's box (a killed dummy's body has already left it to fall).
    const auto* part = struck->GetComponent<zr_BodyPart>();
    if (!part || part->HealtScript.Get() != _health) return;
    const int bone = part->Box().Bone;
    // Measured from the position the bullet's data carries to the struck box's own origin, not to
    // the point of impact.
    const float distance = glm::distance(bullet.bulletData.Position, struck->transform().position());
    const float coef = WeaponData::Instance().GetWeapon(bullet.bulletData.WeaponID).distanceDamageReduceCoef;
    RecordHit(
        bone, distance,
        DuelFormula::Bullet(BaseDamage(bullet.bulletData.WeaponID), coef, distance, bone, _armourBefore));
}

void DuelPilot::OnExploded(const Projectile& projectile, const glm::vec3& at) {
    // Only the first explosion of the case's own weapon after a trigger pull is taken; clearing
    // the flag also lets Settle finish.
    if (!_blastPending || _case >= _cases.size() || projectile.data().weaponId != _cases[_case].weapon)
        return;
    _blastPending = false;
    Result& r = _results.back();
    GameObject* dummy = _dummy.Get();
    if (!dummy) return;
    // Measured as the blast measures it: from its centre to the dummy's root, behind no wall.
    r.blastDistance = glm::distance(at, dummy->transform().position());
    // A wall on the Default layer between the blast and the dummy's root brings the expected
    // damage down to 0.
    const bool shielded = Physics::Linecast(at, dummy->transform().position(), 1 << Layers::Default,
                                            QueryTriggerInteraction::Ignore);
    r.blastExpected =
        shielded ? 0
                 : DuelFormula::Blast(projectile.data().damage, projectile.explosionRadius, r.blastDistance);
    // The blast deals its damage after this hears of it: what it did is read on the next frame.
    _blastToRecord = true;
}

}  // namespace zr
