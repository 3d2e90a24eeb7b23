// The shots of zr_Gun: the fire routine of each weapon type, the bullet and its spawn pose, the
// sounds of a shot, grenades and launched rounds, and the knife.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/gunplay/gun/EffectRotations.h"
#include "game/gunplay/gun/IDirectDamageable.h"
#include "game/gunplay/gun/zr_Bullet.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/sight/SightController.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameManager.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/DamageData.h"
#include "game/weapons/IZOLTDamageable.h"
#include "kit/network/PlayerNetworkView.h"
#include "kit/pool/ObjectPool.h"
#include "kit/projectile/Projectile.h"
#include "kit/weapons/Crosshair.h"
#include "kit/weapons/WeaponAnimation.h"

namespace zr {
namespace {

// What the aim ray and the knife can strike: the map, water, bots' and players' hit boxes.
constexpr int kStrikeMask = (1 << Layers::Default) | (1 << Layers::Water) | (1 << Layers::Ground) |
                            (1 << Layers::HitBox) | (1 << Layers::Player);
// A hit this far from the muzzle is aimed at from the muzzle; closer, from the eyes.
constexpr float kMuzzleAimDistance = 5;

}  // namespace

// --- fire routines -------------------------------------------------------------------------------

void zr_Gun::MachineGunFire() {
    // A refused shot returns before any round, sound or kick is spent, so HoldAction can call this
    // on update after update while the button is down.
    if (!ShotReady()) return;
    // An accepted shot adds its FireRate to the running sum instead of overwriting it: two shots
    // at a rate of 0.1 add 0.2.
    _shotsInterval += Info->FireRate;
    FireOneShot();
    PlayShotSound();
    // The argument is not a pause for this routine; ShotEnd hands it to Reload when this shot
    // empties the magazine.
    ShotEnd(0.2f);
}

// On the frame of a desktop press both PressAction and HoldAction can reach this routine, and
// ShotReady decides whether the second call fires too.
void zr_Gun::PistolFire() {
    if (!ShotReady()) return;
    _shotsInterval += Info->FireRate;
    FireOneShot();
    PlayShotSound();
    if (WeaponAnimation* animation = _animation.Get()) _isAiming ? animation->AimFire() : animation->Fire();
    ShotEnd(0.2f);
}

// One trigger pull spends one round but runs FireOneShot once per pellet. With pelletsPerShot at 8
// that means eight bullets, eight BulletSpawned events and eight network notices, then a single
// ShotEnd that takes one round and raises one fired event.
void zr_Gun::ShotgunFire() {
    if (!ShotReady()) return;
    _shotsInterval += Info->FireRate;
    for (int i = 0; i < pelletsPerShot; ++i) FireOneShot();
    PlayShotSound();
    // Runs as a routine of its own, so the kick, the shake and the ammo count in ShotEnd do not
    // wait for this second sound.
    StartRoutine(DelayedSound(ReloadSound3, delayForSecondFireSound));
    if (!useHandsShaker)
        if (WeaponAnimation* animation = _animation.Get()) animation->Fire();
    // An automatic reload is held back until after the second sound: with delayForSecondFireSound
    // at 0.5 it gets a delay of 0.8.
    ShotEnd(delayForSecondFireSound + 0.3f);
}

void zr_Gun::SniperFire() {
    if (!ShotReady()) return;
    _shotsInterval += Info->FireRate;
    FireOneShot();
    if (!useHandsShaker)
        if (WeaponAnimation* animation = _animation.Get()) animation->Fire();
    // Started before ShotEnd and left to run alongside it. A duration of zero skips the block, and
    // the scope stays up through the shot.
    if (semiReloadDuration > 0) StartRoutine(BlockAim(semiReloadDuration));
    PlayShotSound();
    StartRoutine(DelayedSound(ReloadSound3, delayForSecondFireSound));
    ShotEnd(delayForSecondFireSound + 0.2f);
    if (_manager)
        if (Animator* head = _manager->HeadAnimator.Get()) head->Play("Sniper");
}

// Fires a whole burst over several frames. The caller must have checked the magazine, because the
// loop tests it from the second round on. Rounds are spent here rather than through ShotEnd, which
// puts the reload check after the burst instead of after a round.
Routine zr_Gun::BurstFire() {
    // After a pause longer than FireRate the schedule is moved to one frame ago, so the burst
    // starts at once without owing bursts for the idle time. At time 10.0 with a frame of 0.02, a
    // rate of 0.5 and nextFireTime at 8.0, it becomes 9.98, and the burst then moves it to 10.48.
    if (Time::time() - nextFireTime > Info->FireRate) nextFireTime = Time::time() - Time::deltaTime();
    while (Time::time() > nextFireTime) {
        for (int fired = 0; fired < roundsPerBurst; ++fired) {
            // A magazine that runs out cuts the burst short: with two rounds left and
            // roundsPerBurst at 3, two are fired and the third pass breaks at zero.
            if (fired > 0 && Ammo.bulletsLeft <= 0) break;
            // Stays set across the waits between rounds, which is what keeps PressAction from
            // starting a second burst over this one.
            isBursting = true;
            FireOneShot();
            --Ammo.bulletsLeft;
            UpdateAmmoText();
            if (ParticleSystem* s = shell.Get()) s->Emit(1);
            if (ParticleSystem* flash = muzzleFlash.Get()) flash->Emit(3);
            if (WeaponAnimation* animation = _animation.Get()) animation->Fire();
            PlayShotSound();
            // Every round of a burst is heard like any other shot.
            zr_EventHandler::CallFiredEvent(this);
            Kick();
            Shake();
            // The wait also follows the last round, so three rounds with a lag of 0.1 take about
            // 0.3 seconds before the reload check below.
            co_await Seconds{lagBetweenShots};
        }
        nextFireTime += Info->FireRate;
        if (Ammo.bulletsLeft <= 0 && Ammo.HasReserve() && AutoReload) Reload(0.2f);
    }
    isBursting = false;
}

// Closes a shot for the machine gun, pistol, shotgun and sniper routines, which call it after the
// bullet has left. The count drops first, so the ammo text and the listeners of the fired event
// see the rounds that remain. Bursts and throws do their own bookkeeping and must not call this as
// well, or a round would be spent twice.
void zr_Gun::ShotEnd(float autoReloadDelay) {
    --Ammo.bulletsLeft;
    UpdateAmmoText();
    if (ParticleSystem* s = shell.Get()) s->Emit(1);
    zr_EventHandler::CallFiredEvent(this);
    // The flash is left out while aiming.
    if (!_isAiming)
        if (ParticleSystem* flash = muzzleFlash.Get()) flash->Emit(3);
    Kick();
    Shake();
    // Checked last, once the round is off the count: the shot that takes the magazine from 1 to 0
    // triggers the reload itself, without another press.
    if (Ammo.bulletsLeft <= 0 && Ammo.HasReserve() && AutoReload && !isReloading) Reload(autoReloadDelay);
}

// UpdateInput combines _canAim with the player's wish to aim, so clearing it drops the scope on
// the next update, and a player who still holds aim gets it back when the time is up.
Routine zr_Gun::BlockAim(float seconds) {
    _canAim = false;
    co_await Seconds{seconds};
    _canAim = true;
}

// --- bullets ------------------------------------------------------------------------------------

void zr_Gun::BuildBulletData() {
    // BulletSettings is a member refilled for each bullet and launched round, so a change of
    // upgrade, spread or fire mode shows in the next one. LaunchProjectile reads its damage and
    // shooter from here too.
    BulletData& b = BulletSettings;
    b.Damage = Damage();
    b.distanceDamageReducing = Info->distanceDamageReduceCoef;
    b.headDamageCoef = CurrentUpgrade.headDamageCoef;
    b.ImpactForce = static_cast<float>(impactForce);
    // A gun without a spread preset gets a maximum of 0.
    b.MaxSpread = spreadPresent ? spreadPresent->spreadMinMax.y : 0.0f;
    b.Spread = spread;
    b.Speed = bulletSpeed;
    b.WeaponName = Info->Name;
    b.Position = transform().root()->position();
    b.isNetwork = false;
    b.WeaponID = GunID;
    b.LifeTime = static_cast<float>(Info->Range);
    zr_GameManager* manager = zr_GameManager::Instance();
    // Without a match the shooter is the fixed local id and the actor is null, so whoever reads
    // ZOLTActor has to test it, as LaunchProjectile does.
    b.ActorViewID = manager ? manager->LocalPlayerViewID() : zr_GameManager::kLocalPlayerViewID;
    b.ZOLTActor = manager ? manager->LocalZOLTPlayer() : nullptr;
}

// Leaves its result in firePosition and fireRotation, which FireOneShot then uses to spawn the
// bullet, and gives the aimed point back through hitPoint. The ray starts at the eyes, so the
// bullet goes where the player looks, whatever way the gun model points.
void zr_Gun::GetBulletPosition(glm::vec3& hitPoint) {
    const Camera* camera = PlayerCamera();
    const Transform& eyes = camera ? camera->transform() : transform();
    firePosition = eyes.position();
    fireRotation = eyes.rotation();
    const glm::vec3 forward = eyes.forward();
    RaycastHit aim;
    if (Physics::Raycast(firePosition, forward, aim, Physics::Infinity, kStrikeMask, QueryTriggerInteraction::Ignore)) {
        hitPoint = aim.point;
        const GameObject* muzzle = muzzlePoint.Get();
        // The muzzle sits beside the line of sight, so a bullet starting there must be turned
        // towards the struck point to arrive under the crosshair. For a target 20 units from the
        // muzzle it starts at the muzzle; at 3 units, or with no muzzle set, it keeps the pose of
        // the eyes.
        if (muzzle && glm::distance(aim.point, muzzle->transform().position()) > kMuzzleAimDistance) {
            firePosition = muzzle->transform().position();
            fireRotation = LookRotation(aim.point - firePosition);
        }
    } else {
        // With nothing struck the bullet keeps the pose of the eyes; the point 100 units ahead
        // merely gives the network view something to report.
        hitPoint = firePosition + forward * 100.0f;
    }
}

// Sends off a single bullet and leaves ammo, sound and cadence to the caller, which is why a
// shotgun can call it repeatedly for one round. The data and the pose must both be ready before
// the pool is asked for the bullet.
void zr_Gun::FireOneShot() {
    BuildBulletData();
    glm::vec3 hitPoint;
    GetBulletPosition(hitPoint);
    // If there is no pool or it yields no bullet, the crosshair, the sight and the network view
    // are still told of the shot.
    if (ObjectPool* pool = ObjectPool::Instance())
        if (GameObject* bullet = pool->Instantiate(BulletName, firePosition, fireRotation)) {
            // SetUp comes before the event, so listeners receive a bullet that already carries its
            // damage, speed and owner.
            if (auto* flight = bullet->GetComponent<zr_Bullet>()) flight->SetUp(BulletSettings);
            BulletSpawned.Raise(*bullet);
        }
    ShowShotOnSight();
    if (PlayerNetworkView* view = _networkView.Get()) view->IsFire(static_cast<int>(Info->Type), hitPoint);
}

void zr_Gun::ShowShotOnSight() {
    if (Crosshair* crosshair = Crosshair::Instance()) crosshair->OnFire();
    if (SightController* sight = SightController::Instance()) sight->OnFire();
}

// --- sounds --------------------------------------------------------------------------------------

void zr_Gun::PlayShotSound() {
    AudioSource* source = _shotSource.Get();
    if (!source || !FireSound) return;
    // Small random changes of spread and pitch keep a run of shots from sounding like one repeated
    // sample.
    source->SetSpread(Random::Range(1.0f, 1.5f));
    source->SetPitch(Random::Range(1.0f, 1.075f));
    source->PlayOneShot(FireSound);
}

// The clip is taken by value because the routine outlives the call: its own shared pointer keeps
// the clip alive through the wait, where a reference could dangle.
Routine zr_Gun::DelayedSound(std::shared_ptr<const AudioClip> clip, float delay) {
    co_await Seconds{delay};
    // Looked up after the wait, so it reflects the sources that exist when the sound is due.
    AudioSource* source = DelaySource.Get() ? DelaySource.Get() : _source.Get();
    if (source && clip) source->PlayOneShot(clip);
}

void zr_Gun::PlayDryFire() {
    if (DryFireSound && _source) _source->PlayOneShot(DryFireSound);
}

// --- grenades and launchers --------------------------------------------------------------------

void zr_Gun::GrenadeFire(bool fast) {
    // grenadeFired stays set from the press until the round leaves the hand, so further presses
    // during the wind-up are ignored.
    if (grenadeFired || !FireRatePassed()) return;
    // An ordinary throw with an empty magazine turns into a reload, and the player has to press
    // again. A fast throw skips this and ends at the check below.
    if (!fast && Ammo.bulletsLeft <= 0 && Ammo.HasReserve()) {
        Reload(1.0f);
        return;
    }
    // Nothing to throw: an empty gun throws nothing, whatever asked.
    if (Ammo.bulletsLeft <= 0) return;
    _isFiring = grenadeFired = true;
    // The release is timed by DelayFire; a throw timed by its animation plays the same clip.
    _throw = StartRoutine(Throw(fast, DelayFire));
}

// Carries a throw from wind-up to release and on to the reload or change of gun. The round is
// taken off the count at release, not at the press.
Routine zr_Gun::Throw(bool fast, float delay) {
    nextFireTime = Time::time() + Info->FireRate;
    WeaponAnimation* animation = _animation.Get();
    const float length = animation ? animation->FireGrenade(fast) : 0.0f;
    // A fast throw waits for the draw as well: a delay of 0.5 and a _drawTime of 0.4 release the
    // round after 0.9 seconds.
    co_await Seconds{delay + (fast ? _drawTime : 0.0f)};
    LaunchProjectile();
    grenadeFired = false;
    --Ammo.bulletsLeft;
    UpdateAmmoText();
    PlayShotSound();
    zr_EventHandler::CallFiredEvent(this);
    Kick();
    Shake();
    _isFiring = false;
    if (Ammo.bulletsLeft <= 0) ShowOnAmmoLauncher(false);
    // A fast throw ends here, with neither a reload nor a change of gun.
    if (fast || !AutoReload) co_return;
    // Lets the rest of the clip play: a length of 1.5 with a delay of 0.5 waits 1.0 more. The
    // floor of zero covers a clip shorter than the delay and a gun without an animation, whose
    // length is 0.
    co_await Seconds{std::max(length - delay, 0.0f)};
    if (Ammo.bulletsLeft > 0) co_return;
    // With no reserve left the player goes back to the gun held before. If there was none, the
    // index is -1, which ChangeCurrentWeaponTo clamps to the first slot.
    if (Ammo.HasReserve())
        Reload(0);
    else if (_manager)
        _manager->ChangeCurrentWeaponTo(_manager->PreviousIndex());
}

void zr_Gun::LaunchProjectile() {
    const GameObject* muzzle = muzzlePoint.Get();
    const glm::vec3 position = muzzle ? muzzle->transform().position() : transform().position();
    const Transform* parent = transform().parent();
    // The rotation comes from the parent, so the gun's own local rotation does not bend the throw.
    const glm::quat rotation = parent ? parent->rotation() : transform().rotation();
    // Drawn once and used twice, for the network view and for the local body, so both are given
    // the same spin.
    const glm::vec3 angular = 10.0f * Random::onUnitSphere();
    if (PlayerNetworkView* view = _networkView.Get()) view->IsFireGrenade(spread, position, rotation, angular);
    // The launcher's round also leaves the inventory here, separately from the magazine count that
    // Throw lowers.
    if (GunID == zr_GunManager::kLauncherId && InventorySystem::Instance().IsHaveMGLItems())
        InventorySystem::Instance().SpendMGL();
    if (!_grenadePrefab) return;
    GameObject* round = _grenadePrefab->Instantiate(position, rotation);
    if (!round) return;
    if (auto* body = round->GetComponent<Rigidbody>()) body->SetAngularVelocity(angular);
    BuildBulletData();
    if (auto* projectile = round->GetComponent<Projectile>()) {
        ProjectileData data;
        data.damage = BulletSettings.Damage;
        data.weaponId = GunID;
        data.weaponName = Info->Name;
        data.shooterViewId = BulletSettings.ActorViewID;
        // Without an actor the projectile carries an empty shooter name.
        data.shooterName = BulletSettings.ZOLTActor ? BulletSettings.ZOLTActor->Name : std::string();
        projectile->SetUp(data);
    }
}

// --- the knife -----------------------------------------------------------------------------------

void zr_Gun::KnifeFire() {
    const float now = Time::time();
    // The same catch-up as in BurstFire, but measured against a fixed time, so with a FireRate
    // longer than a frame one call strikes at most once. At 10.0 with nextFireTime at 9.8 and a
    // rate of 0.5 the knife strikes and the next strike waits for 10.3.
    if (now - nextFireTime > Info->FireRate) nextFireTime = now - Time::deltaTime();
    zr_GameManager* manager = zr_GameManager::Instance();
    while (nextFireTime < now) {
        _isFiring = alreadyKnife = true;
        const Camera* camera = PlayerCamera();
        const Transform& eyes = camera ? camera->transform() : transform();
        RaycastHit hit;
        // A miss reports the end of the knife's reach; a hit replaces it with the struck point.
        glm::vec3 point = eyes.position() + eyes.forward() * static_cast<float>(Info->Range);
        if (Physics::Raycast(eyes.position(), eyes.forward(), hit, static_cast<float>(Info->Range), kStrikeMask,
                             QueryTriggerInteraction::Ignore)) {
            point = hit.point;
            GameObject& target = *hit.gameObject;
            // The tag picks the damage path: body parts take a DamageData, bots take a direct
            // DoDamage call, and other surfaces just supply the point.
            if (target.CompareTag("BodyPart")) {
                DamageData damage;
                damage.Damage = static_cast<float>(CurrentUpgrade.Damage);
                damage.Direction = transform().position();
                damage.GunID = GunID;
                damage.From = manager ? manager->LocalZOLTPlayer()->Name : std::string(zr_GameManager::kLocalPlayerName);
                damage.Cause = DamageCause::Player;
                if (auto* receiver = target.GetComponent<IZOLTDamageable>()) receiver->ReceiveDamage(damage);
            } else if (target.CompareTag("AI")) {
                // The hit box when the collider has one, else the bot's health on its root.
                auto* receiver = target.GetComponent<IDirectDamageable>();
                if (!receiver) receiver = target.GetComponentInParent<IDirectDamageable>();
                if (receiver)
                    receiver->DoDamage(static_cast<float>(CurrentUpgrade.Damage), Info->Name, transform().position(),
                                       manager ? manager->LocalPlayerViewID() : zr_GameManager::kLocalPlayerViewID,
                                       false, manager ? manager->LocalPlayerTeam() : Team::None);
                // The blood is turned along the surface normal, so it leaves the body on the side
                // that was struck.
                if (ObjectPool* pool = ObjectPool::Instance()) pool->Instantiate("blood", hit.point, LookRotation(hit.normal));
            }
        }
        if (WeaponAnimation* animation = _animation.Get()) animation->KnifeAttack();
        if (PlayerNetworkView* view = _networkView.Get()) view->IsFire(static_cast<int>(Info->Type), point);
        PlayShotSound();
        nextFireTime += Info->FireRate;
        ShowShotOnSight();
        _isFiring = false;
    }
    // The attack is over: the next press attacks again once the knife's cadence allows.
    alreadyKnife = false;
}

}  // namespace zr
