/*
 * Runs a first-person gun from draw to put-away: input, the choice of fire routine, aiming,
 * spread, reloads and ammo labels. Awake loads the weapon's data and leaves the component
 * disabled; Initialize must then bind it to the player's rig before OnEnable will draw it. Update
 * turns input into PressAction or HoldAction, which hand over to a WeaponBinding if the gun has
 * one and otherwise pick a built-in routine by type. Drawing, firing and reloading share CanFire,
 * isReloading and inReloadMode, the last of which carries a reload broken off by a weapon switch
 * over to the next draw.
 */
#include "game/weapons/gun/zr_Gun.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameOptions.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/WeaponData.h"
#include "game/weapons/gun/AimMovement.h"
#include "game/weapons/gun/IAutoWeaponFire.h"
#include "game/weapons/gun/WeaponBinding.h"
#include "game/weapons/gun/zr_GunManager.h"
#include "game/weapons/gun/zr_TouchHelper.h"
#include "game/weapons/gun/zr_WeaponHud.h"
#include "game/weapons/sight/SightController.h"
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

constexpr float kReloadDelay = 0.2f;      // seconds before a reload asked by the player starts
// Seconds a single press goes on counting as firing, for the spread and the reported state.
constexpr float kCancelFiringAfter = 0.12f;

// A missing or empty field leaves the clip as it was, so a gun may go without any of its sounds;
// the code that plays them tests for null.
void ReadClip(const FieldReader& in, std::string_view field, std::shared_ptr<const AudioClip>& out) {
    std::string name;
    if (in.Read(field, name) && !name.empty()) out = AudioClip::Load(name);
}

// An absent path is accepted silently, but a path that fails to load is logged and leaves the
// pointer null. Users of a preset therefore test it first.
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
    // Points at the weapon's own record rather than a copy, so ChangeFireMode's write to Type goes
    // into that record. GunID has to be read before this runs.
    Info = &WeaponData::Instance().GetWeapon(GunID);
    GunUpgradeParameters tier;
    // The magazine size comes from the tier the player owns, or from the weapon's default tier if
    // there is none, while the clip counts come from the weapon itself.
    CurrentUpgrade = InventorySystem::Instance().TryGetCurrentUpgrade(GunID, tier)
                         ? tier
                         : Info->GetUpgrade(Info->defaultTierNumber);
    Ammo.bulletsPerClip = CurrentUpgrade.bulletsPerClip;
    Ammo.numberOfClips = Info->numberOfClips;
    Ammo.maxNumberOfClips = Info->maxNumberOfClips;
    Ammo.AmmoType = zr_GameData::Instance()->AmmoType;
    _animation = GetComponent<WeaponAnimation>();
}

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
    _shotSource = gameObject().AddComponent<AudioSource>();
    for (AudioSource* source : {_source.Get(), _shotSource.Get()}) {
        source->SetVolume(ShotSoundVolume);
        source->SetPlayOnAwake(false);
    }
    _autoShoot = Engine::Current().FindObjectOfType<IAutoWeaponFire>();
    _mobile = DefineHelper::IsMobilePlatform();
    // Aiming overwrites the preset's range, so the unaimed one is kept here to scale from and to
    // restore.
    if (spreadPresent) defaultSpreadRange = spreadPresent->spreadMinMax;
    if (Crosshair* crosshair = Crosshair::Instance()) crosshair->block = false;
    if (!grenade.empty()) _grenadePrefab = Resources::LoadPrefab(grenade);
    // AimMovement works on the first child; a gun without children has none, and its users check
    // for that.
    if (transform().childCount() > 0)
        _aimMovement = std::make_shared<AimMovement>(transform().GetChild(0)->gameObject(), *this);
    Setup(false);
    // Comes after Setup, so the binding meets a gun whose ammo, zoom and reload kind are already
    // settled.
    if (WeaponBinding* binding = WeaponBindingComponent.Get()) binding->Initialize(*this);
    // Set last, so an OnEnable that arrives during the set-up returns early instead of drawing a
    // half-bound gun.
    isInitialized = true;
}

void zr_Gun::Setup(bool initial) {
    Ammo.Setup(initial);
    defaultZoom = currentZoom = _weaponCameraFOV = RoomMenu::WeaponCameraFov();
    if (Camera* weaponCamera = WeaponCamera()) weaponCamera->SetFieldOfView(defaultZoom);
    // The sway's unaimed smoothing, which UpdateAiming multiplies while aiming and puts back
    // afterwards.
    if (!initial && _sway) DeafultSmoothSway = _sway->smoothing;
    _canAim = true;
    const GunType type = Info ? Info->Type : GunType::Machinegun;
    // Overrides the prefab: only shotguns and sniper rifles may keep loading bullet by bullet. A
    // gun without Info counts as a machine gun here and so loads by magazine.
    if (type != GunType::Shotgun && type != GunType::Sniper) reloadPer = ReloadPer::Magazine;
}

// Falls back to the main camera, so a null result means there is no main camera either.
// WeaponCamera has no such fallback.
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
    // The component may be enabled before Initialize, when there is nothing yet to draw or
    // subscribe.
    if (!isInitialized) return;
    _puttingAway = false;
    if (_mobile)
        if (zr_TouchHelper* touch = zr_TouchHelper::Instance()) {
            // The handlers capture this and last as long as the stored subscription; OnDisable
            // resets them, so only a drawn gun answers the buttons.
            _fireClick = touch->onFireClick.Scoped([this] { OnFire(); });
            _reloadClick = touch->onReload.Scoped([this] { OnReload(); });
        }
    if (TakeSound && _source) _source->PlayOneShot(TakeSound);
    // Shooting stays barred until DrawComplete, or until the branch below if the gun has no
    // animation.
    CanFire = false;
    UpdateAmmoText();
    if (WeaponAnimation* animation = _animation.Get()) {
        animation->SetWeapon(this);
        _drawTime = animation->DrawWeapon();
        StartRoutine(CompleteDrawAfter(_drawTime));
    } else {
        _drawTime = 0;
        CanFire = _canAim = true;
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

// OnDisable stops this along with the other routines, so a gun switched away in the middle of its
// draw never reports itself ready.
Routine zr_Gun::CompleteDrawAfter(float seconds) {
    co_await Seconds{seconds};
    DrawComplete();
}

void zr_Gun::DrawComplete() {
    CanFire = _canAim = true;
    // Takes up a reload that OnDisable broke off; the isReloading test keeps a second one from
    // starting.
    if (inReloadMode && !isReloading) Reload(kReloadDelay);
}

// Starts the hiding animation and returns its length for the caller to wait out. A fast kill still
// starts the animation but returns 0, so there is no wait.
float zr_Gun::DisableWeapon(bool isFastKill) {
    // Shuts out Update and OnFire until the next OnEnable, even if a draw still under way sets
    // CanFire again in the meantime.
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
    StopAllRoutines();
    // A reload broken off by the switch goes on when the gun is drawn again.
    if (isReloading) {
        inReloadMode = true;
        // Has to be cleared, or Reload would refuse to start when the gun is drawn again.
        isReloading = false;
    }
    // The routines that would have cleared these are gone with the gun.
    isBursting = grenadeFired = false;
    _isAiming = _isFiring = false;
    if (spreadPresent) spreadPresent->spreadMinMax = defaultSpreadRange;
    if (_aimMovement) _aimMovement->Reset();
}

// --- the frame -----------------------------------------------------------------------------------

void zr_Gun::Update() {
    if (!RoomMenu::IsCursorLocked() || !m_enable || _puttingAway) return;
    // Input goes first because the later steps read _isAiming and _isFiring, and UpdateAiming must
    // set the spread range before UpdateSpread clamps to it.
    UpdateInput();
    UpdateAiming();
    if (_aimMovement) _aimMovement->Step();
    ReportState();
    UpdateSpread();
    if (_shotsInterval > 0.0001f) _shotsInterval -= Time::deltaTime();
}

void zr_Gun::UpdateInput() {
    if (zr_GameData::Instance()->isChating || !_manager || !_manager->isGameStarted()) return;
    const GunType type = Info->Type;
    const bool autoShoot = GameOptions::IsAutoShoot() && _autoShoot;
    if (autoShoot) UpdateAutoShoot();
    // On mobile the auto-shoot takes the place of the held fire button, while on desktop the mouse
    // keeps working beside it.
    if (!autoShoot || !_mobile) _mobile ? UpdateMobileInput() : UpdateDesktopInput();
    // Grenades and knives cannot aim, so the aim control is not read for them.
    if (type != GunType::Grenade && type != GunType::Knife) {
        const zr_TouchHelper* touch = zr_TouchHelper::Instance();
        const bool wantsAim = _mobile ? touch && touch->AimToggled() : Input::GetMouseButton(1);
        _isAiming = wantsAim && _canAim;
    }
    if (Crosshair* crosshair = Crosshair::Instance()) crosshair->SetAim(_isAiming || type == GunType::Sniper);
    // A sniper rifle's sight always stays small: its scope does the aiming.
    if (SightController* sight = SightController::Instance()) sight->OnAim(_isAiming || type == GunType::Sniper);
    // The keys below belong to the desktop; on mobile a reload comes through the touch helper's
    // onReload.
    if (_mobile) return;
    if (Input::GetKeyDown(KeyCode::R) && m_CanReload()) Reload(kReloadDelay);
    if (Input::GetKeyDown(KeyCode::B) &&
        (type == GunType::Machinegun || type == GunType::Pistol || type == GunType::Burst))
        ChangeFireMode();
}

// The machine gun is called directly because PressAction does nothing for that type. The others,
// apart from the sniper rifle, go through PressAction and so reach a WeaponBinding if there is
// one.
void zr_Gun::UpdateAutoShoot() {
    _isFiring = _autoShoot->Fire();
    if (!_isFiring || !m_CanFire()) return;
    switch (Info->Type) {
        case GunType::Machinegun: MachineGunFire(); break;
        // A sniper rifle shoots by itself only once it is up at the eye.
        case GunType::Sniper:
            if (_aimMovement && _aimMovement->CurrentState() == AimMovement::State::Aimed) SniperFire();
            break;
        default: PressAction(); break;
    }
}

// Only the machine gun fires from here, as long as the button is held; the other types fire from
// the tap that reaches OnFire.
void zr_Gun::UpdateMobileInput() {
    const GunType type = Info->Type;
    const zr_TouchHelper* touch = zr_TouchHelper::Instance();
    const bool held = touch && touch->FireHeld();
    if (type == GunType::Machinegun && held && Ammo.bulletsLeft > 0 && CanFire && !isReloading && FireWhileRun())
        MachineGunFire();
    if (type != GunType::Grenade && type != GunType::Knife) _isFiring = held && m_CanFire();
}

void zr_Gun::UpdateDesktopInput() {
    const GunType type = Info->Type;
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    if (pressed) {
        // Must precede the m_CanFire test, so the click that breaks off a reload also shoots. With
        // 3 rounds loaded the reload stops and the shot goes off; with none the reload carries on
        // and the click does nothing.
        TryCancelReloading();
        if (Ammo.bulletsLeft <= 0 && !isReloading && type != GunType::Knife) PlayDryFire();
        if (m_CanFire()) {
            PressAction();
            // These types have no held state to read, so a press marks them as firing and a timer
            // clears the mark. Machine guns and pistols get _isFiring from the held button further
            // down.
            if (type != GunType::Machinegun && type != GunType::Pistol && type != GunType::Grenade &&
                type != GunType::Knife) {
                _isFiring = true;
                ScheduleCancelFiring();
            }
        }
    }
    // Holding fires only what can still fire: an empty magazine never goes below zero.
    if (held && m_CanFire()) HoldAction();
    if (type == GunType::Machinegun || type == GunType::Pistol) _isFiring = held && m_CanFire();
}

// Restarts the countdown, so presses in quick succession merge: a second one after 0.1 s keeps the
// gun firing until 0.22 s.
void zr_Gun::ScheduleCancelFiring() {
    StopRoutine(_cancelFiring);
    _cancelFiring = StartRoutine(CancelFiringLater(kCancelFiringAfter));
}

Routine zr_Gun::CancelFiringLater(float seconds) {
    co_await Seconds{seconds};
    CancelFiring();
}

// A WeaponBinding replaces the whole switch. Callers test m_CanFire first; the flags tested here
// only keep a burst, a throw or a stab from starting twice.
void zr_Gun::PressAction() {
    if (WeaponBinding* binding = WeaponBindingComponent.Get()) {
        binding->OnFireDown();
        return;
    }
    switch (Info->Type) {
        case GunType::Shotgun: ShotgunFire(); break;
        case GunType::Sniper: SniperFire(); break;
        case GunType::Pistol: PistolFire(); break;
        case GunType::Burst:
            if (!isBursting) _burst = StartRoutine(BurstFire());
            break;
        case GunType::Grenade:
            if (!grenadeFired) GrenadeFire(false);
            break;
        case GunType::Knife:
            if (!alreadyKnife) KnifeFire();
            break;
        // Fires from HoldAction instead, which runs in the same frame as the press.
        case GunType::Machinegun: break;
        default: Log::Warning("Unknown gun type"); break;
    }
}

void zr_Gun::HoldAction() {
    if (WeaponBinding* binding = WeaponBindingComponent.Get()) {
        binding->OnFire();
        return;
    }
    if (Info->Type == GunType::Machinegun) MachineGunFire();
    if (Info->Type == GunType::Pistol) PistolFire();
}

// The touch counterpart of a mouse press. It arrives as an event outside Update, so it repeats the
// checks for a started match and for a gun being put away.
void zr_Gun::OnFire() {
    if (!_manager || !_manager->isGameStarted() || _puttingAway) return;
    const GunType type = Info->Type;
    if (Ammo.bulletsLeft <= 0 && !isReloading && type != GunType::Knife) PlayDryFire();
    TryCancelReloading();
    if (!m_CanFire()) return;
    if (WeaponBinding* binding = WeaponBindingComponent.Get()) {
        binding->OnFireDown();
        return;
    }
    switch (type) {
        // UpdateMobileInput fires it for as long as the button is held.
        case GunType::Machinegun: break;
        case GunType::Grenade:
            if (!grenadeFired && Ammo.bulletsLeft > 0 && CanFire && !isReloading && FireWhileRun()) GrenadeFire(false);
            break;
        default: PressAction(); break;
    }
}

void zr_Gun::UpdateAiming() {
    WeaponBob* bob = _bob.Get();
    WeaponSway* sway = _sway.Get();
    if (!_isAiming) {
        // Only targets are set here; MoveCameras eases the cameras towards them.
        _weaponCameraFOV = currentZoom = defaultZoom;
        if (bob) bob->intensity = 1;
        if (sway) {
            sway->smoothing = DeafultSmoothSway;
            sway->ResetSettings();
        }
        if (spreadPresent) spreadPresent->spreadMinMax = defaultSpreadRange;
    } else if (!isReloading) {
        currentZoom = aimZoom;
        // Zero or less means the weapon camera keeps its usual view while aiming.
        _weaponCameraFOV = weaponCameraAimFOV > 0 ? weaponCameraAimFOV : defaultZoom;
        if (bob) bob->intensity = 0.01f;
        if (sway) {
            sway->smoothing = DeafultSmoothSway * 2.5f;
            sway->amount = AimSwayAmount;
        }
        // Scaled from the saved range, not the current one, or it would shrink further with every
        // frame. A range of 1 to 4 with a multiplier of 0.5 stays at 0.5 to 2.
        if (spreadPresent) spreadPresent->spreadMinMax = defaultSpreadRange * spreadPresent->spreadAimMultiplier;
    } else {
        TryCancelReloading();
    }
    // While the manager sets BlockAimFoV, the cameras are left alone, though the targets above
    // still change.
    if (!_manager || !_manager->BlockAimFoV) MoveCameras();
    if (bob) bob->SetAiming(_isAiming);
}

void zr_Gun::MoveCameras() {
    // The share of the remaining gap closed this frame. At 60 frames a second, with AimSmooth 10
    // and useSmooth on, it is 0.5, so a view of 60 heading for 40 goes to 50, then 45. The upper
    // clamp keeps a long frame from overshooting the target.
    const float t = std::clamp(Time::deltaTime() * AimSmooth * (useSmooth ? 3.0f : 1.0f), 0.0f, 1.0f);
    const FirstPersonController* body = _controller.Get();
    if (Camera* camera = PlayerCamera()) {
        // The running offset widens the player's view only; the weapon camera does without it.
        const float target = currentZoom + (body ? body->RunFovOffset() : 0.0f);
        camera->SetFieldOfView(camera->fieldOfView() + (target - camera->fieldOfView()) * t);
    }
    if (Camera* camera = WeaponCamera())
        camera->SetFieldOfView(camera->fieldOfView() + (_weaponCameraFOV - camera->fieldOfView()) * t);
}

// The floor UpdateSpread never goes below: the low end of the current range, halved when
// crouching, so 1 becomes 0.5.
float zr_Gun::BaseSpread() const {
    if (!spreadPresent) return 0;
    const Crosshair* crosshair = Crosshair::Instance();
    const bool crouching = crosshair && crosshair->isCrouching();
    return spreadPresent->spreadMinMax.x * (crouching ? 0.5f : 1.0f);
}

void zr_Gun::UpdateSpread() {
    if (!spreadPresent) return;
    const Crosshair* crosshair = Crosshair::Instance();
    const bool crouching = crosshair && crosshair->isCrouching();
    if (_isFiring)
        spread += spreadPresent->spreadPerSecond * (crouching ? 0.5f : 1.0f);
    else
        spread -= spreadPresent->decreaseSpreadPerSec;
    // The floor is applied last and wins over the ceiling. Since aiming narrows the range, spread
    // snaps into it at once: a spread of 3 falls to 2 when the range becomes 0.5 to 2.
    spread = std::max(std::min(spread, spreadPresent->spreadMinMax.y), BaseSpread());
    if (Crosshair* c = Crosshair::Instance()) c->SetSpread(spread);
}

// The order of the tests is the priority: a reload hides everything else, and firing while aiming
// must be tested before either alone. Running shows only when the gun is otherwise idle.
void zr_Gun::ReportState() {
    const FirstPersonController* body = _controller.Get();
    if (isReloading)
        FPState = PlayerFPState::Reloading;
    else if (_isFiring && _isAiming)
        FPState = PlayerFPState::FireAiming;
    else if (_isFiring)
        FPState = PlayerFPState::Firing;
    else if (_isAiming)
        FPState = PlayerFPState::Aiming;
    else if (body && body->isRunning())
        FPState = PlayerFPState::Running;
    else
        FPState = PlayerFPState::Idle;
    if (PlayerNetworkView* view = _networkView.Get()) view->SetFPState(static_cast<int>(FPState));
}

// --- predicates ----------------------------------------------------------------------------------

bool zr_Gun::FireRatePassed() const { return Time::time() - nextFireTime > Info->FireRate; }

// A gun without a controller above it counts as standing still, so it may fire.
bool zr_Gun::FireWhileRun() const {
    const FirstPersonController* body = _controller.Get();
    return zr_GameData::Instance()->CanFireWhileRunning || !body || !body->isRunning();
}

// Says nothing about the rate of fire, which FireRatePassed tests separately, so a true here does
// not mean the interval since the last shot is over.
bool zr_Gun::m_CanFire() const { return Ammo.bulletsLeft >= 1 && CanFire && !isReloading && FireWhileRun(); }

bool zr_Gun::m_CanReload() const {
    const bool can = !Ammo.IsFull() && Ammo.HasReserve() && !isReloading;
    if (Info->Type == GunType::Knife) return can && Time::time() <= nextFireTime;
    return can;
}

// --- reloads -----------------------------------------------------------------------------------

void zr_Gun::OnReload() {
    if (m_CanReload() && !isReloading) Reload(kReloadDelay);
}

void zr_Gun::Reload(float delay) {
    // A request made while the gun is disabled is dropped, not remembered; only inReloadMode
    // brings a reload back on drawing.
    if (isReloading || !isActiveAndEnabled()) return;
    _reloading = StartRoutine(DoReload(delay));
}

// Waits out the delay, then either hands over to the animation, bullet by bullet, or takes a
// magazine, waits ReloadTime and fills the gun. The rounds count only at the end, so a reload
// stopped earlier loads nothing.
Routine zr_Gun::DoReload(float waitTime) {
    _isAiming = false;
    CanFire = false;
    if (isReloading) co_return;
    _canAim = false;
    // With nothing in reserve there is nothing to load, unless this is a resumed reload, which
    // goes on even with an empty reserve.
    if (!Ammo.HasReserve() && !inReloadMode) {
        EndReload(true);
        co_return;
    }
    // Set before the wait, so a second request during the delay is refused and the player can
    // already cancel.
    isReloading = true;
    co_await Seconds{waitTime};
    if (WeaponAnimation* animation = _animation.Get()) {
        if (reloadPer == ReloadPer::Bullet) {
            animation->StartShotgunReload(Ammo.BulletsToLoad());
            // The routine ends here with isReloading still set. AddBullet and FinishShotgunReload
            // do the rest, and FinishShotgunReload, a cancel or OnDisable clears the flag.
            co_return;
        }
        animation->Reload(CurrentUpgrade.ReloadTime);
    }
    if (!SoundReloadByAnim) StartRoutine(ReloadSoundIE());
    // A reload resumed after a weapon switch takes no magazine here.
    if (!inReloadMode) Ammo.TakeMagazine();
    if (Info->Type == GunType::Grenade) ShowOnAmmoLauncher(Ammo.bulletsLeft > 0);
    co_await Seconds{CurrentUpgrade.ReloadTime};
    Ammo.FillMagazine();
    EndReload(true);
}

Routine zr_Gun::ReloadSoundIE() {
    // The magazine comes out, goes in a little past the middle, and the bolt closes at the end.
    const float time = CurrentUpgrade.ReloadTime;
    if (ReloadSound && _source) _source->PlayOneShot(ReloadSound);
    // With a ReloadTime of 2 s, the second clip plays at 1.1 s and the third at 1.7 s.
    co_await Seconds{time * 0.55f};
    if (ReloadSound2 && _source) _source->PlayOneShot(ReloadSound2);
    co_await Seconds{time * 0.3f};
    if (ReloadSound3 && _source) _source->PlayOneShot(ReloadSound3);
}

// Clearing inReloadMode matters as much as isReloading: left set, it would start another reload at
// the next draw.
void zr_Gun::EndReload(bool refreshLabels) {
    if (refreshLabels) UpdateAmmoText();
    isReloading = inReloadMode = false;
    _canAim = CanFire = true;
    ShowOnAmmoLauncher(Ammo.bulletsLeft > 0);
}

void zr_Gun::AddBullet(int count) {
    Ammo.AddBullet(count);
    UpdateAmmoText();
}

// Closes a bullet-by-bullet reload. The magazine is taken at the end here, whereas DoReload takes
// it before the wait.
void zr_Gun::FinishShotgunReload() {
    Ammo.TakeMagazine();
    EndReload(false);
}

// Needs at least one round in the gun; an empty one has to finish its reload. Also clears
// inReloadMode, so the next draw does not take the reload up again.
void zr_Gun::TryCancelReloading() {
    if (!isReloading || Ammo.bulletsLeft < 1) return;
    StopRoutine(_reloading);
    if (WeaponAnimation* animation = _animation.Get()) animation->CancelReload(reloadPer == ReloadPer::Bullet);
    isReloading = inReloadMode = false;
    _canAim = CanFire = true;
}

void zr_Gun::OnPickUpAmmo(int bullets, int clips, int projectiles) {
    const GunType type = Info->Type;
    if (type == GunType::Knife) return;
    const int added = Ammo.PickUp(bullets, clips, projectiles, type == GunType::Grenade);
    const std::string& name = Info->DisplayName.empty() ? Info->Name : Info->DisplayName;
    // The notice appears only when ammo is counted in bullets, but the labels are refreshed either
    // way. Thirty rounds for a gun named Rifle read "+30 Rifle Bullets", while grenades leave out
    // the last word.
    if (Ammo.AmmoType == AmmunitionType::Bullets)
        if (zr_WeaponHud* hud = zr_WeaponHud::Instance())
            hud->ShowNotice(Format(type == GunType::Grenade ? "+{0} {1}" : "+{0} {1} Bullets", added, name));
    UpdateAmmoText();
}

// --- labels and modes ----------------------------------------------------------------------------

void zr_Gun::UpdateAmmoText() {
    zr_WeaponHud* hud = zr_WeaponHud::Instance();
    if (!hud) return;
    Label* magazine = (_mobile ? hud->MagazineMobile : hud->MagazineDesktop).Get();
    Label* reserve = hud->Reserve.Get();
    const bool knife = Info->Type == GunType::Knife;
    if (magazine) magazine->SetText(knife ? "--" : std::to_string(Ammo.bulletsLeft));
    if (reserve) reserve->SetText(knife ? "--" : Format("{0:F0}", Ammo.numberOfClips));
}

// The gun type doubles as its fire mode, so the label follows whatever type ChangeFireMode has
// picked.
std::string zr_Gun::FireModeName() const {
    switch (Info->Type) {
        case GunType::Machinegun: return LocalizationController::Get("ui.firetype.auto");
        case GunType::Burst: return LocalizationController::Get("ui.firetype.semi");
        case GunType::Shotgun:
        case GunType::Sniper:
        case GunType::Pistol: return LocalizationController::Get("ui.firetype.single");
        default: return "--";
    }
}

void zr_Gun::ShowFireMode() {
    Label* label = FireTypeText.Get();
    if (!label)
        if (zr_WeaponHud* hud = zr_WeaponHud::Instance()) label = hud->FireMode.Get();
    if (label) label->SetText(FireModeName());
}

// Steps from burst to single to automatic and back to burst, skipping modes the gun lacks: with
// only CanAuto and CanSingle it swaps between Machinegun and Pistol. The type is changed through a
// reference into Info, so input, firing and labels follow at once, and the choice outlasts putting
// the gun away.
void zr_Gun::ChangeFireMode() {
    GunType& type = Info->Type;
    switch (type) {
        case GunType::Burst: type = CanSingle ? GunType::Pistol : CanAuto ? GunType::Machinegun : type; break;
        case GunType::Pistol: type = CanAuto ? GunType::Machinegun : CanSemi ? GunType::Burst : type; break;
        case GunType::Machinegun: type = CanSemi ? GunType::Burst : CanSingle ? GunType::Pistol : type; break;
        default: return;
    }
    ShowFireMode();
    if (_manager && _manager->Source() && _manager->SwitchFireModeClip)
        _manager->Source()->PlayOneShot(_manager->SwitchFireModeClip);
}

void zr_Gun::ShowOnAmmoLauncher(bool show) {
    for (auto& object : OnAmmoLauncher)
        if (GameObject* o = object.Get()) o->SetActive(show);
}

void zr_Gun::Kick() {
    // The recoil controller is looked up among the parents in Initialize, and a rig without one
    // simply gets no kick.
    if (_recoil) _recoil->SetRecoil(RecoilAmount, RecoilSpeed);
}

void zr_Gun::Shake() {
    if (shakerPresent)
        zr_EventHandler::DoPlayerCameraShake(_isAiming ? shakerPresent->aimMultiplier : 1.0f, *shakerPresent, "weapon");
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
    // Has to be loaded before Initialize, which saves this preset's range as the unaimed default.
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
    // Not final: Setup forces Magazine for every type but shotguns and sniper rifles.
    in.ReadEnum("reloadPer", reloadPer, {{"Bullet", ReloadPer::Bullet}, {"Magazine", ReloadPer::Magazine}});
}

}  // namespace zr
