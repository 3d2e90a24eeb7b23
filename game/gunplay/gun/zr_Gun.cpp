/*
 * Takes a gun from its data to readiness, through drawing and putting away, and through its
 * frames. Awake switches the component off and fills its numbers from the weapon record and the
 * owned tier; Initialize then finds the rig's parts, and until it has run OnEnable returns at
 * once. Drawing subscribes to events and holds fire back until the draw animation's time has
 * passed. OnDisable drops the subscriptions and turns a running reload into inReloadMode, which
 * the next draw picks up. Update handles input and aim first, because the state report and the
 * spread depend on what they change.
 */
#include "game/gunplay/gun/zr_Gun.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/config/DefineHelper.h"
#include "game/gunplay/gun/AimMovement.h"
#include "game/gunplay/gun/IAutoWeaponFire.h"
#include "game/gunplay/gun/WeaponBinding.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/gun/zr_TouchHelper.h"
#include "game/gunplay/sight/SightController.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/WeaponData.h"
#include "kit/controller/FirstPersonController.h"
#include "kit/controller/IRecoilController.h"
#include "kit/controller/PlayerSettings.h"
#include "kit/network/PlayerNetworkView.h"
#include "kit/room/RoomMenu.h"
#include "kit/weapons/Crosshair.h"
#include "kit/weapons/WeaponAnimation.h"
#include "kit/weapons/WeaponBob.h"
#include "kit/weapons/WeaponSway.h"

namespace zr {
namespace {

// A missing field or an empty name leaves the clip as it was, so a gun without that sound keeps a
// null pointer and the players of clips test for it.
void ReadClip(const FieldReader& in, std::string_view field, std::shared_ptr<const AudioClip>& out) {
    std::string name;
    if (in.Read(field, name) && !name.empty()) out = AudioClip::Load(name);
}

// Like ReadClip, a missing or empty path leaves the preset alone. A path that fails to load sets
// it to null and logs the field, so code that uses a preset has to test it first.
template <class T>
void ReadPreset(const FieldReader& in, std::string_view field, std::shared_ptr<T>& out) {
    std::string path;
    if (!in.Read(field, path) || path.empty()) return;
    out = Resources::Load<T>(path);
    if (!out) Log::Error("[zr_Gun] " + in.Describe(field) + ": no preset \"" + path + "\"");
}

}  // namespace

// --- creation and set-up ---------------------------------------------------------------------

void zr_Gun::Awake() {
    // Nothing reads input before the gun manager has set the gun up.
    SetEnabled(false);
    // Info points into the shared weapon table rather than at a copy, so a write through it, as in
    // ChangeFireMode, changes the table's record.
    Info = &WeaponData::Instance().GetWeapon(GunID);
    GunUpgradeParameters tier;
    // Without a current upgrade in the inventory, the gun takes the record's default tier.
    // Magazine size comes from the tier, while the reserve and its limit come from the record.
    CurrentUpgrade = InventorySystem::Instance().TryGetCurrentUpgrade(GunID, tier)
                         ? tier
                         : Info->GetUpgrade(Info->defaultTierNumber);
    Ammo.bulletsPerClip = CurrentUpgrade.bulletsPerClip;
    Ammo.numberOfClips = Info->numberOfClips;
    Ammo.maxNumberOfClips = Info->maxNumberOfClips;
    Ammo.AmmoType = zr_GameData::Instance()->AmmoType;
    _animation = GetComponent<WeaponAnimation>();
}

// Runs once; a second call returns at the first line. The parts are looked up among the parents,
// so the gun must already hang in the player's rig. Most of them may be missing, and their users
// test the handles.
void zr_Gun::Initialize(zr_GunManager& manager) {
    if (isInitialized) return;
    _manager = &manager;
    _bob = gameObject().GetComponentInParent<WeaponBob>();
    if (!_bob) Log::Error("BOB NULL!!! " + transform().root()->gameObject().name());
    _sway = gameObject().GetComponentInParent<WeaponSway>();
    _controller = gameObject().GetComponentInParent<FirstPersonController>();
    _settings = gameObject().GetComponentInParent<PlayerSettings>();
    _networkView = gameObject().GetComponentInParent<PlayerNetworkView>();
    _recoil = gameObject().GetComponentInParent<IRecoilController>();
    _source = GetComponent<AudioSource>();
    if (!_source) _source = gameObject().AddComponent<AudioSource>();
    // Shots get a source of their own, apart from the one that plays the draw and reload sounds.
    // This one is newly added even if the weapon already carries a source.
    _shotSource = gameObject().AddComponent<AudioSource>();
    for (AudioSource* source : {_source.Get(), _shotSource.Get()}) {
        source->SetVolume(ShotSoundVolume);
        source->SetPlayOnAwake(false);
    }
    _autoShoot = Engine::Current().FindObjectOfType<IAutoWeaponFire>();
    _mobile = DefineHelper::IsMobilePlatform();
    // Aiming overwrites the preset's own spreadMinMax, so the unscaled range is kept here.
    // UpdateAiming and OnDisable restore the preset from it.
    if (spreadPresent) defaultSpreadRange = spreadPresent->spreadMinMax;
    if (Crosshair* crosshair = Crosshair::Instance()) crosshair->block = false;
    if (!grenade.empty()) _grenadePrefab = Resources::LoadPrefab(grenade);
    // The aim pose moves the first child, the model, so a gun without children has no AimMovement
    // and its users must allow for null.
    if (transform().childCount() > 0)
        _aimMovement = std::make_shared<AimMovement>(transform().GetChild(0)->gameObject(), *this);
    Setup(false);
    if (WeaponBinding* binding = WeaponBindingComponent.Get()) binding->Initialize(*this);
    // Raised last, because OnEnable takes this flag as proof that the handles above have been
    // looked up.
    isInitialized = true;
}

// Sets the ammunition and the unaimed camera values. The menu's weapon field of view becomes the
// resting zoom that UpdateAiming goes back to for both cameras.
void zr_Gun::Setup(bool initial) {
    Ammo.Setup(initial);
    defaultZoom = currentZoom = _weaponCameraFOV = RoomMenu::WeaponCameraFov();
    if (Camera* weaponCamera = WeaponCamera()) weaponCamera->SetFieldOfView(defaultZoom);
    // Remembers the sway's resting smoothing, from which UpdateAiming works out the aimed value.
    if (!initial && _sway) DeafultSmoothSway = _sway->smoothing;
    _canAim = true;
    const GunType type = Info ? Info->Type : GunType::Machinegun;
    // Loading bullet by bullet is left to shotguns and snipers; other types are put back to whole
    // magazines whatever their data says. Without a record the gun counts as a machine gun.
    if (type != GunType::Shotgun && type != GunType::Sniper) reloadPer = ReloadPer::Magazine;
}

// Falls back to the main camera when the rig has no settings or no camera in them. WeaponCamera
// has no such fallback and may return null.
Camera* zr_Gun::PlayerCamera() const {
    const PlayerSettings* settings = _settings.Get();
    Camera* camera = settings ? settings->PlayerCamera.Get() : nullptr;
    return camera ? camera : Camera::main();
}

Camera* zr_Gun::WeaponCamera() const {
    const PlayerSettings* settings = _settings.Get();
    return settings ? settings->WeaponCamera.Get() : nullptr;
}

// --- drawing and putting away ------------------------------------------------------------------

void zr_Gun::OnEnable() {
    // Before Initialize there are no sources, HUD state or subscriptions to work with, so an early
    // enable is ignored.
    if (!isInitialized) return;
    _puttingAway = false;
    if (_mobile)
        if (zr_TouchHelper* touch = zr_TouchHelper::Instance()) {
            // Scoped ties these callbacks to the subscription members, and OnDisable resets those
            // so that a gun put away no longer answers the buttons.
            _fireClick = touch->onFireClick.Scoped([this] { OnFire(); });
            _reloadClick = touch->onReload.Scoped([this] { OnReload(); });
        }
    if (TakeSound && _source) _source->PlayOneShot(TakeSound);
    // Fire stays blocked during the draw; DrawComplete opens it. Without an animation there is
    // nothing to wait for, and the other branch opens it at once.
    CanFire = false;
    UpdateAmmoText();
    if (WeaponAnimation* animation = _animation.Get()) {
        animation->SetWeapon(this);
        _drawTime = animation->DrawWeapon();
        StartRoutine(CompleteDrawAfter(_drawTime));
    } else {
        _drawTime = 0;
        CanFire = _canAim = true;
        // Takes up a reload that putting the gun away had broken off.
        if (inReloadMode) Reload(kReloadDelay);
    }
    _pickUp = zr_EventHandler::onAmmoPickUp().Scoped(
        [this](int bullets, int clips, int projectiles) { OnPickUpAmmo(bullets, clips, projectiles); });
    _roundEnd = zr_EventHandler::OnRoundEnd().Scoped([this] { OnRoundEnd(); });
    if (Crosshair* crosshair = Crosshair::Instance()) {
        crosshair->SetScale(CrossHairScale);
        crosshair->SetSpread(spread);
    }
    if (SightController* sight = SightController::Instance()) sight->SetSize(CurrentUpgrade.Accuracy);
    ShowFireMode();
    ShowOnAmmoLauncher(Ammo.bulletsLeft > 0);
    if (_autoShoot) _autoShoot->OnChangeWeapon(GunID);
}

// OnDisable stops this routine, so a gun switched away in mid-draw does not become ready to fire
// while it is off.
Routine zr_Gun::CompleteDrawAfter(float seconds) {
    co_await Seconds{seconds};
    DrawComplete();
}

void zr_Gun::DrawComplete() {
    CanFire = _canAim = true;
    // The isReloading test avoids asking for a second reload when one has already begun during the
    // draw.
    if (inReloadMode && !isReloading) Reload(kReloadDelay);
}

// Starts the put-away without disabling the gun: _puttingAway halts Update while the hide
// animation plays. A fast kill still starts that animation but returns 0, so a caller that waits
// for the returned time does not wait.
float zr_Gun::DisableWeapon(bool isFastKill) {
    _puttingAway = true;
    CanFire = false;
    _isAiming = false;
    WeaponAnimation* animation = _animation.Get();
    const float length = animation ? animation->HideWeapon() : 0.0f;
    return isFastKill ? 0.0f : length;
}

void zr_Gun::OnDisable() {
    _fireClick.Reset();
    _reloadClick.Reset();
    _pickUp.Reset();
    _roundEnd.Reset();
    alreadyKnife = false;
    if (_isAiming)
        if (Camera* camera = PlayerCamera()) camera->SetFieldOfView(defaultZoom);
    // Ends the pending draw, reload, burst and throw. Their closing lines will not run, which is
    // why the flags they own are settled by hand below.
    StopAllRoutines();
    // A reload broken off by the switch goes on when the gun is drawn again.
    if (isReloading) {
        inReloadMode = true;
        isReloading = false;
    }
    // The routines that would have cleared these are gone with the gun.
    isBursting = grenadeFired = false;
    _isAiming = _isFiring = false;
    // The preset may still hold the range narrowed for aiming, so it gets the unscaled one back
    // before the gun goes.
    if (spreadPresent) spreadPresent->spreadMinMax = defaultSpreadRange;
    if (_aimMovement) _aimMovement->Reset();
}
// --- the frame -----------------------------------------------------------------------------------

void zr_Gun::Update() {
    // While the cursor is free, the round is over or the gun is being put away, the whole frame is
    // skipped, including the cadence countdown and the state report.
    if (!RoomMenu::IsCursorLocked() || !m_enable || _puttingAway) return;
    UpdateInput();
    // Aiming comes before the report and the spread: it can break off a reload, which changes the
    // reported state, and it sets the range that UpdateSpread clamps to.
    UpdateAiming();
    if (_aimMovement) _aimMovement->Step();
    ReportState();
    UpdateSpread();
    // Counts down to the threshold ShotReady tests. An interval of 0.05 with frames of 0.02 goes
    // 0.03, 0.01, -0.01, so the gun is ready after the third frame.
    if (_shotsInterval > 0.0001f) _shotsInterval -= Time::deltaTime();
}

// --- predicates ----------------------------------------------------------------------------------

bool zr_Gun::FireRatePassed() const { return Time::time() - nextFireTime > Info->FireRate; }

// Running blocks fire unless the game's data allows it. A gun with no controller above it counts
// as not running.
bool zr_Gun::FireWhileRun() const {
    const FirstPersonController* body = _controller.Get();
    return zr_GameData::Instance()->CanFireWhileRunning || !body || !body->isRunning();
}

// The knife and grenades pass through the same magazine test, so whoever asks this needs at least
// one round left.
bool zr_Gun::m_CanFire() const { return Ammo.bulletsLeft >= 1 && CanFire && !isReloading && FireWhileRun(); }

// Needs room in the magazine, something in reserve and no reload under way. A knife must also be
// asked no later than nextFireTime, which starts far in the past, so an unused knife answers no.
bool zr_Gun::m_CanReload() const {
    const bool can = !Ammo.IsFull() && Ammo.HasReserve() && !isReloading;
    if (Info->Type == GunType::Knife) return can && Time::time() <= nextFireTime;
    return can;
}

// --- data ----------------------------------------------------------------------------------------

void zr_Gun::Deserialize(const FieldReader& in) {
    in.Read("GunID", GunID);
    in.Ref("WeaponBinding", WeaponBindingComponent);
    in.Read("CrossHairScale", CrossHairScale);
    in.Read("ShotSoundVolume", ShotSoundVolume);
    in.Read("SoundReloadByAnim", SoundReloadByAnim);
    ReadClip(in, "TakeSound", TakeSound);
    ReadClip(in, "FireSound", FireSound);
    ReadClip(in, "DryFireSound", DryFireSound);
    ReadClip(in, "ReloadSound", ReloadSound);
    ReadClip(in, "ReloadSound2", ReloadSound2);
    ReadClip(in, "ReloadSound3", ReloadSound3);
    in.Ref("DelaySource", DelaySource);
    // The names are matched as text in the weapon's data, so renaming one here means changing the
    // data too.
    in.ReadEnum("bulletInstanceMethod", bulletInstanceMethod,
                {{"Pooled", BulletInstanceMethod::Pooled}, {"Instanced", BulletInstanceMethod::Instanced}});
    in.Read("BulletName", BulletName);
    in.Read("grenade", grenade);
    in.Ref("muzzleFlash", muzzleFlash);
    in.Ref("shell", shell);
    in.Ref("muzzlePoint", muzzlePoint);
    in.Ref("hands", hands);
    in.Ref("leftHandPoint", leftHandPoint);
    in.Read("impactEffect", impactEffect);
    in.Read("AimPosition", AimPosition);
    in.Read("useSmooth", useSmooth);
    in.Read("AimSmooth", AimSmooth);
    ReadPreset(in, "shakerPresent", shakerPresent);
    ReadPreset(in, "recoilPresent", recoilPresent);
    ReadPreset(in, "spreadPresent", spreadPresent);
    ReadPreset(in, "handsShakerData", handsShakerData);
    in.Read("useHandsShaker", useHandsShaker);
    in.Read("aimZoom", aimZoom);
    in.Read("weaponCameraAimFOV", weaponCameraAimFOV);
    in.Read("CanAuto", CanAuto);
    in.Read("CanSemi", CanSemi);
    in.Read("CanSingle", CanSingle);
    in.Read("pelletsPerShot", pelletsPerShot);
    in.Read("delayForSecondFireSound", delayForSecondFireSound);
    in.Read("roundsPerBurst", roundsPerBurst);
    in.Read("lagBetweenShots", lagBetweenShots);
    in.RefArray("OnAmmoLauncher", OnAmmoLauncher);
    in.Read("ThrowByAnimation", ThrowByAnimation);
    in.Read("impactForce", impactForce);
    in.Read("bulletSpeed", bulletSpeed);
    in.Read("AutoReload", AutoReload);
    in.Read("m_AllowQuickFire", m_AllowQuickFire);
    in.Read("DelayFire", DelayFire);
    in.Read("AimSwayAmount", AimSwayAmount);
    in.Read("RecoilAmount", RecoilAmount);
    in.Read("RecoilSpeed", RecoilSpeed);
    in.Ref("FireTypeText", FireTypeText);
    in.Read("canBeTakenWhenIsEmpty", canBeTakenWhenIsEmpty);
    in.Read("extraDamage", extraDamage);
    in.Read("semiReloadDuration", semiReloadDuration);
    // Setup turns Bullet back into Magazine unless the weapon record says shotgun or sniper.
    in.ReadEnum("reloadPer", reloadPer, {{"Bullet", ReloadPer::Bullet}, {"Magazine", ReloadPer::Magazine}});
}

}  // namespace zr
