/*
 * Fills the kill camera's labels and weapon picture from the report of the local player's death.
 * The killer's name and weapon id go to Show, which cleans the name once and uses it for both the
 * labels and the health lookup. Health is a snapshot taken at that moment; nothing here refreshes
 * it while the panel stays up.
 */
#include "game/hud/KillCameraPanel.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/bots/BotController.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/localization/LocalizationController.h"
#include "game/localization/TextCase.h"
#include "game/match/zr_GameManager.h"
#include "game/storage/MathExtensions.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

// Dead bots carry " (die)" after their name.
std::string WithoutDeathMark(std::string name) {
    constexpr std::string_view kMark = "(die)";
    // Each pass shortens the name, so the loop ends. "Rex (die)" becomes "Rex " here, and the loop
    // below drops the space left over.
    for (auto at = name.find(kMark); at != std::string::npos; at = name.find(kMark)) name.erase(at, kMark.size());
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

void SetText(const Handle<Label>& label, std::string text) {
    if (Label* l = label.Get()) l->SetText(std::move(text));
}

}  // namespace

void KillCameraPanel::Deserialize(const FieldReader& in) {
    in.Ref("WeaponIcon", WeaponIcon);
    in.Ref("WeaponName", WeaponName);
    in.Ref("KillerLine", KillerLine);
    in.Ref("Spectating", Spectating);
    in.Ref("Health", Health);
}

void KillCameraPanel::Awake() {
    _killed = zr_PlayerHealthManager::onLocalPlayerKilled().Scoped(
        [this](const zr_PlayerHealthManager::DeathReport& report) { Show(report.Killer, report.WeaponId); });
}

void KillCameraPanel::Show(const std::string& killer, int gunID) {
    const WeaponData& weapons = WeaponData::Instance();
    // An id outside the catalogue skips this block, so the picture and weapon name stay as they
    // were.
    if (weapons.IsValidId(gunID)) {
        const zr_GunInfo& weapon = weapons.GetWeapon(gunID);
        if (Image* icon = WeaponIcon.Get()) icon->SetSprite(weapon.GunIcon);
        SetText(WeaponName, TextCase::ToUpper(weapon.DisplayName));
    }
    const std::string name = WithoutDeathMark(killer);
    SetText(KillerLine, Format("{0} {1}", LocalizationController::Get("ui.killcam.killedby"), name));
    SetText(Spectating, name);
    SetText(Health, std::to_string(KillerHealth(name)));
}

int KillCameraPanel::KillerHealth(const std::string& killer) {
    zr_GameManager* match = zr_GameManager::Instance();
    // Cleaned here too because outside callers may pass the raw name; cleaning a clean name
    // changes nothing. No match, no record and no living actor all lead to 0.
    const ZOLTPlayer* record = match ? match->GetZOLTPlayer(WithoutDeathMark(killer)) : nullptr;
    const GameObject* actor = record ? record->Actor.Get() : nullptr;
    if (!actor) return 0;
    if (record->isRealPlayer) {
        const auto* health = actor->GetComponent<zr_PlayerHealthManager>();
        // Rounded down, so 37.8 shows as 37 and a killer with 0.6 left shows 0.
        return health ? MathExtensions::ToInt(std::floor(health->health)) : 0;
    }
    // A bot's health is reached through its controller, and a gap anywhere along that chain also
    // gives 0.
    const auto* bot = actor->GetComponent<BotController>();
    const zr_AIShooterHealth* health = bot ? bot->HealthController.Get() : nullptr;
    return health ? static_cast<int>(std::floor(health->CurrentHealth())) : 0;
}

}  // namespace zr
