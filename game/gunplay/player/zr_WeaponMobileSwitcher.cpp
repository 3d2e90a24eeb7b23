/*
 * Shows the current gun's icon and steps through the guns by button. Enabling subscribes to local
 * spawns and button clicks; a spawn finds the player's gun manager and starts a routine that waits
 * until it is ready. Both that routine and ChangeWeapon end in ShowIcon, which maps an index to a
 * gun and its GunID to a sprite in the weapon data.
 */
#include "game/gunplay/player/zr_WeaponMobileSwitcher.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/WeaponData.h"

namespace zr {

void zr_WeaponMobileSwitcher::Deserialize(const FieldReader& in) {
    in.Ref("PreviewImage", PreviewImage);
    in.Ref("nextButton", _next);
    in.Ref("previousButton", _previous);
}

void zr_WeaponMobileSwitcher::OnEnable() {
    // Set first, because ShowIcon uses it without a null check.
    Data = &WeaponData::Instance();
    _spawn = zr_EventHandler::onLocalPlayerSpawn().Scoped([this] { OnLocalSpawn(); });
    if (Button* next = _next.Get()) _nextClick = next->onClick.Scoped([this] { ChangeWeapon(true); });
    if (Button* previous = _previous.Get()) _previousClick = previous->onClick.Scoped([this] { ChangeWeapon(false); });
    // A player already in the match when the switcher appears.
    if (zr_GameManager* manager = zr_GameManager::Instance(); manager && manager->LocalPlayer()) OnLocalSpawn();
}

void zr_WeaponMobileSwitcher::OnDisable() {
    _spawn.Reset();
    _nextClick.Reset();
    _previousClick.Reset();
}

void zr_WeaponMobileSwitcher::OnLocalSpawn() {
    Manager = zr_GameManager::Instance();
    GameObject* player = Manager ? Manager->LocalPlayer() : nullptr;
    GunManager = player ? player->GetComponentInChildren<zr_GunManager>() : nullptr;
    if (GunManager) StartRoutine(ShowWhenReady());
}

Routine zr_WeaponMobileSwitcher::ShowWhenReady() {
    // A manager that is gone ends the wait too, so the routine does not hang on a player that has
    // left; hence the second check below.
    co_await Until{[this] { return !GunManager || GunManager->isReady(); }};
    if (GunManager) ShowIcon(GunManager->CurrentIndex());
}

void zr_WeaponMobileSwitcher::ChangeWeapon(bool forward) {
    zr_GunManager* guns = GunManager.Get();
    if (!guns || !guns->isReady()) return;
    ShowIcon(forward ? guns->NextWeapon() : guns->PreviousWeapon());
}

void zr_WeaponMobileSwitcher::ShowIcon(int index) {
    zr_GunManager* guns = GunManager.Get();
    Image* preview = PreviewImage.Get();
    // A negative index or one past the last gun keeps the previous picture.
    if (!guns || !preview || index < 0 || index >= static_cast<int>(guns->Guns().size())) return;
    if (const zr_Gun* gun = guns->Guns()[static_cast<std::size_t>(index)].Get())
        preview->SetSprite(Data->GetWeapon(gun->GunID).GunIcon);
}

}  // namespace zr
