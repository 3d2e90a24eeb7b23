// Aiming with zr_Gun: the zoom and the cameras' move to the aim pose, the spread, the state the
// player's network view reports, and the kick and shake of a shot.
#include "game/gunplay/gun/zr_Gun.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/match/zr_EventHandler.h"
#include "kit/controller/FirstPersonController.h"
#include "kit/controller/IRecoilController.h"
#include "kit/network/PlayerNetworkView.h"
#include "kit/weapons/Crosshair.h"
#include "kit/weapons/WeaponBob.h"
#include "kit/weapons/WeaponSway.h"

namespace zr {

// Picks the targets for zoom, bob, sway and spread from the aim state, then lets MoveCameras
// approach them. It runs every frame, so the targets are worked out from stored defaults and do
// not build up.
void zr_Gun::UpdateAiming() {
    WeaponBob* bob = _bob.Get();
    WeaponSway* sway = _sway.Get();
    if (!_isAiming) {
        _weaponCameraFOV = currentZoom = defaultZoom;
        if (bob) bob->intensity = 1;
        if (sway) {
            sway->smoothing = DeafultSmoothSway;
            sway->ResetSettings();
        }
        if (spreadPresent) spreadPresent->spreadMinMax = defaultSpreadRange;
    } else if (!isReloading) {
        currentZoom = aimZoom;
        // A weapon camera value of zero or less means none was set, and that camera stays at the
        // resting zoom.
        _weaponCameraFOV = weaponCameraAimFOV > 0 ? weaponCameraAimFOV : defaultZoom;
        if (bob) bob->intensity = 0.01f;
        if (sway) {
            sway->smoothing = DeafultSmoothSway * 2.5f;
            sway->amount = AimSwayAmount;
        }
        // Scaled from the stored range, not the preset's present one. With 2 to 6 and a multiplier
        // of 0.5 it stays at 1 to 3 however long the aim lasts.
        if (spreadPresent) spreadPresent->spreadMinMax = defaultSpreadRange * spreadPresent->spreadAimMultiplier;
    } else {
        // Aiming in mid-reload breaks the reload off if a round is loaded, and the aimed values
        // follow on the next frame. With an empty magazine the reload goes on.
        TryCancelReloading();
    }
    if (!_manager || !_manager->BlockAimFoV) MoveCameras();
    if (bob) bob->SetAiming(_isAiming);
}

void zr_Gun::MoveCameras() {
    // The share of the remaining way covered this frame. With a frame of 0.02, AimSmooth 8 and
    // useSmooth it is 0.48, so a zoom from 60 to 50 reaches 55.2. The clamp keeps a long frame
    // from overshooting; an AimSmooth of 0 leaves the cameras still.
    const float t = std::clamp(Time::deltaTime() * AimSmooth * (useSmooth ? 3.0f : 1.0f), 0.0f, 1.0f);
    const FirstPersonController* body = _controller.Get();
    if (Camera* camera = PlayerCamera()) {
        const float target = currentZoom + (body ? body->RunFovOffset() : 0.0f);
        camera->SetFieldOfView(camera->fieldOfView() + (target - camera->fieldOfView()) * t);
    }
    if (Camera* camera = WeaponCamera())
        camera->SetFieldOfView(camera->fieldOfView() + (_weaponCameraFOV - camera->fieldOfView()) * t);
}

// The lowest spread the gun can settle at, halved while crouching: a minimum of 2 becomes 1.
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
    // The floor is applied after the cap and so wins if the two cross. When aiming lowers the cap
    // from 5 to 2.5, a spread of 4 drops to 2.5 at once.
    spread = std::max(std::min(spread, spreadPresent->spreadMinMax.y), BaseSpread());
    if (Crosshair* c = Crosshair::Instance()) c->SetSpread(spread);
}

// The order of the tests is the priority: a reload hides firing, firing hides plain aiming, and
// running shows when none of these holds.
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

void zr_Gun::Kick() {
    if (_recoil) _recoil->SetRecoil(RecoilAmount, RecoilSpeed);
}

void zr_Gun::Shake() {
    if (shakerPresent)
        zr_EventHandler::DoPlayerCameraShake(_isAiming ? shakerPresent->aimMultiplier : 1.0f, *shakerPresent, "weapon");
}

}  // namespace zr
