// The player's input to zr_Gun: mouse and keys, the touch buttons or auto-shoot; what a press
// and a hold of the fire button do.
#include "game/gunplay/gun/zr_Gun.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/config/GameOptions.h"
#include "game/gunplay/gun/AimMovement.h"
#include "game/gunplay/gun/IAutoWeaponFire.h"
#include "game/gunplay/gun/WeaponBinding.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/gun/zr_TouchHelper.h"
#include "game/gunplay/sight/SightController.h"
#include "game/match/zr_GameData.h"
#include "kit/weapons/Crosshair.h"

namespace zr {
namespace {

// Seconds that _isFiring stays up after a desktop press of a gun whose flag does not follow the
// button, such as a shotgun or a sniper rifle.
constexpr float kCancelFiringAfter = 0.12f;

}  // namespace

void zr_Gun::UpdateInput() {
    // Chat, a missing manager and a match that has not started block everything below, so the aim
    // and firing flags keep their last values meanwhile.
    if (zr_GameData::Instance()->isChating || !_manager || !_manager->isGameStarted()) return;
    const GunType type = Info->Type;
    const bool autoShoot = GameOptions::IsAutoShoot() && _autoShoot;
    if (autoShoot) UpdateAutoShoot();
    // On a phone auto-shoot replaces the fire button; on the desktop the mouse is still read after
    // it and can fire as well.
    if (!autoShoot || !_mobile) _mobile ? UpdateMobileInput() : UpdateDesktopInput();
    if (type != GunType::Grenade && type != GunType::Knife) {
        const zr_TouchHelper* touch = zr_TouchHelper::Instance();
        const bool wantsAim = _mobile ? touch && touch->AimToggled() : Input::GetMouseButton(1);
        // Recomputed on each update, so a BlockAim lowers the sight at once even while the button
        // is held.
        _isAiming = wantsAim && _canAim;
    }
    if (Crosshair* crosshair = Crosshair::Instance()) crosshair->SetAim(_isAiming || type == GunType::Sniper);
    // A sniper rifle's sight always stays small: its scope does the aiming.
    if (SightController* sight = SightController::Instance()) sight->OnAim(_isAiming || type == GunType::Sniper);
    // What follows is keyboard only.
    if (_mobile) return;
    if (Input::GetKeyDown(KeyCode::R) && m_CanReload()) Reload(kReloadDelay);
    if (Input::GetKeyDown(KeyCode::B) &&
        (type == GunType::Machinegun || type == GunType::Pistol || type == GunType::Burst))
        ChangeFireMode();
}

void zr_Gun::UpdateAutoShoot() {
    // The flag follows the auto-shoot trigger even when m_CanFire then refuses the shot.
    _isFiring = _autoShoot->Fire();
    if (!_isFiring || !m_CanFire()) return;
    switch (Info->Type) {
        // Called directly because PressAction does nothing for a machine gun.
        case GunType::Machinegun: MachineGunFire(); break;
        // A sniper rifle shoots by itself only once it is up at the eye.
        case GunType::Sniper:
            if (_aimMovement && _aimMovement->CurrentState() == AimMovement::State::Aimed) SniperFire();
            break;
        default: PressAction(); break;
    }
}

// Just machine guns fire from here, for as long as the button is held; other types shoot from
// OnFire, once per call.
void zr_Gun::UpdateMobileInput() {
    const GunType type = Info->Type;
    const zr_TouchHelper* touch = zr_TouchHelper::Instance();
    const bool held = touch && touch->FireHeld();
    if (type == GunType::Machinegun && held && Ammo.bulletsLeft > 0 && CanFire && !isReloading && FireWhileRun())
        MachineGunFire();
    // Grenades and knives are left out because their own routines raise and lower the flag:
    // clearing it here would end a throw's firing state before the release.
    if (type != GunType::Grenade && type != GunType::Knife) _isFiring = held && m_CanFire();
}

void zr_Gun::UpdateDesktopInput() {
    const GunType type = Info->Type;
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool held = Input::GetMouseButton(0);
    if (pressed) {
        // The reload is cancelled before m_CanFire is asked, so one press can both break off a
        // reload and shoot.
        TryCancelReloading();
        if (Ammo.bulletsLeft <= 0 && !isReloading && type != GunType::Knife) PlayDryFire();
        if (m_CanFire()) {
            PressAction();
            // Shotguns, snipers and bursts act on the press alone, so their flag is raised here
            // and lowered by a timer. Machine guns and pistols take theirs from the held button
            // below.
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

void zr_Gun::ScheduleCancelFiring() {
    // Restarting the timer keeps the flag up through quick presses: with presses at 0 and 0.1
    // seconds it drops at 0.22, not at 0.12.
    StopRoutine(_cancelFiring);
    _cancelFiring = StartRoutine(CancelFiringLater(kCancelFiringAfter));
}

Routine zr_Gun::CancelFiringLater(float seconds) {
    co_await Seconds{seconds};
    CancelFiring();
}

void zr_Gun::PressAction() {
    // A gun with a binding hands the whole press over, and its weapon type is not consulted.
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
        // Machine guns fire while the button is held, through HoldAction or UpdateMobileInput, so
        // the press itself adds no shot.
        case GunType::Machinegun: break;
        default: Log::Warning("Unknown gun type"); break;
    }
}

// Called on the frame of the press too, right after PressAction. Without a binding, machine guns
// and pistols are the types that repeat; the rest ignore a held button.
void zr_Gun::HoldAction() {
    if (WeaponBinding* binding = WeaponBindingComponent.Get()) {
        binding->OnFire();
        return;
    }
    if (Info->Type == GunType::Machinegun) MachineGunFire();
    if (Info->Type == GunType::Pistol) PistolFire();
}

void zr_Gun::OnFire() {
    // A gun being put away takes no more presses, so it cannot shoot during the switch.
    if (!_manager || !_manager->isGameStarted() || _puttingAway) return;
    const GunType type = Info->Type;
    // Tested before the reload is cancelled, so a press during the reload of an empty magazine
    // makes no click.
    if (Ammo.bulletsLeft <= 0 && !isReloading && type != GunType::Knife) PlayDryFire();
    TryCancelReloading();
    if (!m_CanFire()) return;
    if (WeaponBinding* binding = WeaponBindingComponent.Get()) {
        binding->OnFireDown();
        return;
    }
    switch (type) {
        case GunType::Machinegun: break;
        case GunType::Grenade:
            if (!grenadeFired && Ammo.bulletsLeft > 0 && CanFire && !isReloading && FireWhileRun()) GrenadeFire(false);
            break;
        default: PressAction(); break;
    }
}

}  // namespace zr
