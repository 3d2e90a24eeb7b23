// zr_Gun's ammunition: reloads (a magazine or bullet by bullet), picked-up ammo, the ammo label
// and the fire modes.
#include "game/gunplay/gun/zr_Gun.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/gun/zr_WeaponHud.h"
#include "game/localization/LocalizationController.h"
#include "kit/weapons/WeaponAnimation.h"

namespace zr {

// --- reloads -----------------------------------------------------------------------------------

void zr_Gun::OnReload() {
    // Goes through the same delay as the reload resumed after a draw.
    if (m_CanReload() && !isReloading) Reload(kReloadDelay);
}

// Refuses a second reload and a gun that is switched off. The handle is kept so that
// TryCancelReloading can stop the routine.
void zr_Gun::Reload(float delay) {
    if (isReloading || !isActiveAndEnabled()) return;
    _reloading = StartRoutine(DoReload(delay));
}

// Ends in one of two ways. A magazine reload waits out its time here and closes with EndReload; a
// bullet-by-bullet one hands over to the animation and finishes through AddBullet and
// FinishShotgunReload.
Routine zr_Gun::DoReload(float waitTime) {
    _isAiming = false;
    CanFire = false;
    if (isReloading) co_return;
    _canAim = false;
    // With nothing in reserve, EndReload gives back the fire and aim permissions cleared just
    // above. A resumed reload skips this test.
    if (!Ammo.HasReserve() && !inReloadMode) {
        EndReload(true);
        co_return;
    }
    // Set before the wait, so that further requests during the delay are turned away by Reload.
    isReloading = true;
    co_await Seconds{waitTime};
    if (WeaponAnimation* animation = _animation.Get()) {
        if (reloadPer == ReloadPer::Bullet) {
            animation->StartShotgunReload(Ammo.BulletsToLoad());
            // Leaves isReloading set on purpose: the reload lasts until FinishShotgunReload, a
            // cancel or OnDisable clears it. Without an animation such a gun falls through to the
            // timed reload below.
            co_return;
        }
        animation->Reload(CurrentUpgrade.ReloadTime);
    }
    if (!SoundReloadByAnim) StartRoutine(ReloadSoundIE());
    // A resumed reload does not take from the reserve here.
    if (!inReloadMode) Ammo.TakeMagazine();
    if (Info->Type == GunType::Grenade) ShowOnAmmoLauncher(Ammo.bulletsLeft > 0);
    co_await Seconds{CurrentUpgrade.ReloadTime};
    // Comes after the full wait, so a reload stopped earlier does not fill the magazine. With a
    // delay of 0.2 and a reload time of 2 it happens at 2.2 seconds.
    Ammo.FillMagazine();
    EndReload(true);
}

// A routine of its own, so its waits do not hold up the refill. For a reload time of 2 seconds the
// clips start at 0, 1.1 and 1.7.
Routine zr_Gun::ReloadSoundIE() {
    // The magazine comes out, goes in a little past the middle, and the bolt closes at the end.
    const float time = CurrentUpgrade.ReloadTime;
    if (ReloadSound && _source) _source->PlayOneShot(ReloadSound);
    co_await Seconds{time * 0.55f};
    if (ReloadSound2 && _source) _source->PlayOneShot(ReloadSound2);
    co_await Seconds{time * 0.3f};
    if (ReloadSound3 && _source) _source->PlayOneShot(ReloadSound3);
}

void zr_Gun::EndReload(bool refreshLabels) {
    if (refreshLabels) UpdateAmmoText();
    // inReloadMode must fall too, or the next draw would start another reload.
    isReloading = inReloadMode = false;
    _canAim = CanFire = true;
    ShowOnAmmoLauncher(Ammo.bulletsLeft > 0);
}

// Rounds arrive while isReloading is still set, so after the first one aiming can already break
// off the reload.
void zr_Gun::AddBullet(int count) {
    Ammo.AddBullet(count);
    UpdateAmmoText();
}

void zr_Gun::FinishShotgunReload() {
    Ammo.TakeMagazine();
    EndReload(false);
}

// An empty gun keeps reloading, as it would have nothing to fire. The flags are cleared here
// because a stopped routine does not reach EndReload, and a bullet-by-bullet reload has no routine
// left to do it.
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
    // The notice shows the count PickUp returns, not the amounts passed in. In Bullets mode, 30
    // for a gun named Rifle reads "+30 Rifle Bullets"; a grenade drops the last word.
    const int added = Ammo.PickUp(bullets, clips, projectiles, type == GunType::Grenade);
    const std::string& name = Info->DisplayName.empty() ? Info->Name : Info->DisplayName;
    if (Ammo.AmmoType == AmmunitionType::Bullets)
        if (zr_WeaponHud* hud = zr_WeaponHud::Instance())
            hud->ShowNotice(Format(type == GunType::Grenade ? "+{0} {1}" : "+{0} {1} Bullets", added, name));
    UpdateAmmoText();
}

// --- labels and modes ----------------------------------------------------------------------------

void zr_Gun::UpdateAmmoText() {
    zr_WeaponHud* hud = zr_WeaponHud::Instance();
    if (!hud) return;
    // Desktop and phone have separate magazine labels, and the one for this platform is written.
    // Any label may be absent.
    Label* magazine = (_mobile ? hud->MagazineMobile : hud->MagazineDesktop).Get();
    Label* reserve = hud->Reserve.Get();
    const bool knife = Info->Type == GunType::Knife;
    if (magazine) magazine->SetText(knife ? "--" : std::to_string(Ammo.bulletsLeft));
    if (reserve) reserve->SetText(knife ? "--" : Format("{0:F0}", Ammo.numberOfClips));
}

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

// A label on the weapon itself takes precedence over the HUD's.
void zr_Gun::ShowFireMode() {
    Label* label = FireTypeText.Get();
    if (!label)
        if (zr_WeaponHud* hud = zr_WeaponHud::Instance()) label = hud->FireMode.Get();
    if (label) label->SetText(FireModeName());
}

void zr_Gun::ChangeFireMode() {
    // A reference into the weapon record, so the new mode is kept there and FireModeName reads it
    // straight away.
    GunType& type = Info->Type;
    // Cycles automatic, burst, single and back, passing over modes the gun lacks: without CanSemi,
    // automatic goes straight to single. If no other mode is allowed the type stays, though the
    // label and click still follow. Other weapon types leave at once.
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

// Shows or hides the parts that stand for a loaded round; handles that no longer resolve are
// skipped.
void zr_Gun::ShowOnAmmoLauncher(bool show) {
    for (auto& object : OnAmmoLauncher)
        if (GameObject* o = object.Get()) o->SetActive(show);
}

}  // namespace zr
