// The gun of the player's first-person rig. Drawn by the gun manager, it reads the player's
// input (touch buttons on phones, mouse and keyboard on the desktop), fires by its weapon type
// (automatic, single, burst, shotgun, sniper, grenade, launcher, knife) at the record's cadence,
// counts its magazine and reserve, reloads a magazine or bullet by bullet, zooms while aiming,
// widens its spread while firing, spawns bullets and grenades, and reports its state to the
// player's network view. Its numbers come from the weapon record and the inventory's tier.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/gunplay/gun/GunAmmunition.h"
#include "game/gunplay/gun/zr_GunBase.h"
#include "game/weapons/BulletData.h"
#include "game/weapons/HandsShakerData.h"
#include "game/weapons/RecoilPresent.h"
#include "game/weapons/ShakerPresent.h"
#include "game/weapons/SpreadPresent.h"
#include "game/weapons/WeaponEnums.h"

namespace zr {

class AimMovement;
class AudioSource;
class Camera;
class Crosshair;
class FieldReader;
class FirstPersonController;
class IAutoWeaponFire;
class IRecoilController;
class Label;
class ParticleSystem;
class PlayerNetworkView;
class PlayerSettings;
class Prefab;
class WeaponAnimation;
class WeaponBinding;
class WeaponBob;
class WeaponSway;
class zr_GunManager;
class zr_TouchHelper;

class zr_Gun : public zr_GunBase {
public:
    // --- configuration (set on the weapon's template) ---
    Handle<WeaponBinding> WeaponBindingComponent;  // field "WeaponBinding"
    float CrossHairScale = 8;
    float ShotSoundVolume = 1;
    bool SoundReloadByAnim = false;
    std::shared_ptr<const AudioClip> TakeSound, FireSound, DryFireSound, ReloadSound, ReloadSound2, ReloadSound3;
    Handle<AudioSource> DelaySource;
    BulletInstanceMethod bulletInstanceMethod = BulletInstanceMethod::Pooled;
    std::string BulletName = "bullet";
    std::string grenade;  // prefab path of the thrown or launched projectile
    Handle<ParticleSystem> muzzleFlash, shell;
    Handle<GameObject> muzzlePoint, hands, leftHandPoint;
    std::string impactEffect;
    glm::vec3 AimPosition{0.0f};
    bool useSmooth = true;
    float AimSmooth = 0;
    std::shared_ptr<ShakerPresent> shakerPresent;
    std::shared_ptr<RecoilPresent> recoilPresent;
    std::shared_ptr<SpreadPresent> spreadPresent;
    std::shared_ptr<HandsShakerData> handsShakerData;
    bool useHandsShaker = false;
    float aimZoom = 50;
    float weaponCameraAimFOV = 0;
    bool CanAuto = true, CanSemi = true, CanSingle = true;
    int pelletsPerShot = 10;
    float delayForSecondFireSound = 0.45f;
    int roundsPerBurst = 3;
    float lagBetweenShots = 0.5f;
    std::vector<Handle<GameObject>> OnAmmoLauncher;
    bool ThrowByAnimation = false;
    int impactForce = 50;
    float bulletSpeed = 200;
    bool AutoReload = true;
    bool m_AllowQuickFire = true;
    float DelayFire = 0.85f;
    float AimSwayAmount = 0.01f;
    float RecoilAmount = 5, RecoilSpeed = 2;
    Handle<Label> FireTypeText;
    bool m_enable = true;
    bool canBeTakenWhenIsEmpty = true;
    int extraDamage = 0;
    float semiReloadDuration = 0;

    // --- run-time state ---
    ReloadPer reloadPer = ReloadPer::Magazine;
    GunAmmunition Ammo;
    float spread = 0;
    glm::vec2 defaultSpreadRange{0.0f};
    float _shotsInterval = 0;
    // A new gun has waited long enough for its first shot, throw or cut.
    float nextFireTime = -1e6f;
    bool isReloading = false, inReloadMode = false;
    bool CanFire = false, _canAim = true;
    bool isBursting = false, grenadeFired = false, alreadyKnife = false;
    float defaultZoom = 60, currentZoom = 60, _weaponCameraFOV = 60;
    float DeafultSmoothSway = 0;
    PlayerFPState FPState = PlayerFPState::Idle;
    BulletData BulletSettings;
    glm::vec3 firePosition{0.0f};
    glm::quat fireRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool isInitialized = false;

    // Raised for every bullet spawned (after its set-up): the firing range counts them.
    Event<GameObject&> BulletSpawned;

    // --- operations ---
    // Done once by the gun manager after the gun is made: finds the rig's parts, Setup(false).
    void Initialize(zr_GunManager& manager);
    void Setup(bool initial);
    void OnFire();
    void OnReload();
    void Reload(float delay);
    void TryCancelReloading();
    void CancelFiring() { _isFiring = false; }
    void DrawComplete();
    void OnPickUpAmmo(int bullets, int clips, int projectiles);
    void OnRoundEnd() { m_enable = false; }
    // Puts the gun away; returns the put-away's length (seconds).
    float DisableWeapon(bool isFastKill);
    void AddBullet(int count) override;
    void FinishShotgunReload() override;
    void GrenadeFire(bool fast);
    void ChangeFireMode();
    void Kick();
    void Shake();

    int bulletsLeft() const override { return Ammo.bulletsLeft; }
    float Damage() const { return static_cast<float>(CurrentUpgrade.Damage + extraDamage); }
    float BaseSpread() const;
    bool FireRatePassed() const;
    bool m_CanFire() const;
    bool m_CanReload() const;
    bool FireWhileRun() const;
    bool AllowQuickFire() const { return m_AllowQuickFire && Ammo.bulletsLeft > 0 && FireRatePassed(); }
    bool CanBeTaken() const { return canBeTakenWhenIsEmpty || Ammo.bulletsLeft > 0 || Ammo.numberOfClips > 0; }
    int GetCompactClips() const { return Ammo.GetCompactClips(); }
    bool isMobileInput() const { return _mobile; }
    // The model's move between the hip and the aim pose (none for a gun without a model).
    AimMovement* aimMovement() const { return _aimMovement.get(); }
    // The name of the fire mode (a localisation key, or "--").
    std::string FireModeName() const;

    // Fields: every configuration member by its name; clips by name from the clip table,
    // presets by resource path, references by path within the weapon.
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr float kReloadDelay = 0.2f;  // seconds before a reload asked by the player starts

    // One frame (gun's input and aim, then the state report, spread and cadence).
    void UpdateInput();
    void UpdateAutoShoot();
    void UpdateMobileInput();
    void UpdateDesktopInput();
    void PressAction();
    void HoldAction();
    void UpdateAiming();
    void MoveCameras();
    void UpdateSpread();
    void ReportState();
    void ScheduleCancelFiring();

    // Shots.
    bool ShotReady() const { return _shotsInterval <= 0.0001f; }
    void MachineGunFire();
    void PistolFire();
    void ShotgunFire();
    void SniperFire();
    Routine BurstFire();
    void ShotEnd(float autoReloadDelay);
    void FireOneShot();
    // The crosshair and the sight hear of one shot.
    void ShowShotOnSight();
    void BuildBulletData();
    void GetBulletPosition(glm::vec3& hitPoint);
    void PlayShotSound();
    Routine DelayedSound(std::shared_ptr<const AudioClip> clip, float delay);
    Routine BlockAim(float seconds);
    Routine CancelFiringLater(float seconds);
    Routine Throw(bool fast, float delay);
    void LaunchProjectile();
    void KnifeFire();
    void PlayDryFire();

    Routine CompleteDrawAfter(float seconds);

    // Reloads.
    Routine DoReload(float waitTime);
    Routine ReloadSoundIE();
    void EndReload(bool refreshLabels);

    void UpdateAmmoText();
    void ShowFireMode();
    void ShowOnAmmoLauncher(bool show);

    Camera* PlayerCamera() const;
    Camera* WeaponCamera() const;

    zr_GunManager* _manager = nullptr;
    Handle<WeaponAnimation> _animation;
    Handle<WeaponBob> _bob;
    Handle<WeaponSway> _sway;
    Handle<FirstPersonController> _controller;
    Handle<PlayerSettings> _settings;
    Handle<PlayerNetworkView> _networkView;
    Handle<AudioSource> _source, _shotSource;
    IRecoilController* _recoil = nullptr;
    IAutoWeaponFire* _autoShoot = nullptr;
    std::shared_ptr<const Prefab> _grenadePrefab;
    std::shared_ptr<AimMovement> _aimMovement;
    RoutineHandle _reloading, _burst, _throw, _cancelFiring;
    Subscription _fireClick, _reloadClick, _pickUp, _roundEnd;
    float _drawTime = 0;
    bool _mobile = false;
    bool _puttingAway = false;
};

}  // namespace zr
