#include "game/gunplay/damage/ArmorManager.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gunplay/damage/PlayerHealthHud.h"
#include "game/match/zr_GameData.h"
#include "game/profile/InventorySystem.h"

namespace zr {

void ArmorManager::Deserialize(const FieldReader& in) {
    in.Ref("armorBar", armorBar);
    in.Ref("armorTextUI", armorTextUI);
    in.Ref("armorVisual", armorVisual);
}

void ArmorManager::BindHud() {
    const PlayerHealthHud* hud = PlayerHealthHud::Instance();
    if (!hud) return;
    if (!armorBar) armorBar = hud->ArmorBar;
    if (!armorTextUI) armorTextUI = hud->ArmorText;
    if (!armorVisual) armorVisual = hud->ArmorVisual;
}

int ArmorManager::TryHitArmor(int fullDamage) {
    // No damage adds to the armour, whatever a configuration or a record says.
    fullDamage = std::max(fullDamage, 0);
    if (!isHaveArmor || armorPoints <= 0) return fullDamage;
    const int left = armorPoints;
    // The first hit spends the item for good; until then it is only worn.
    if (_equipped && left == maxArmor && fullDamage > 0) InventorySystem::Instance().SpendArmor();
    armorPoints = std::max(left - fullDamage, 0);
    RefreshLabels();
    return armorPoints > 0 ? 0 : fullDamage - left;
}

void ArmorManager::ResetArmor() {
    InventorySystem& inventory = InventorySystem::Instance();
    // An item this component took and never hit is still worn: it is not taken twice.
    const bool unused = _equipped && armorPoints == maxArmor;
    maxArmor = zr_GameData::Instance()->ArmorPoints;
    isHaveArmor = unused || inventory.IsHaveArmorItems();
    armorPoints = isHaveArmor ? maxArmor : 0;
    if (isHaveArmor && !unused) inventory.EquipArmor();
    _equipped = isHaveArmor;
    if (GameObject* visual = armorVisual.Get()) visual->SetActive(isHaveArmor);
    RefreshLabels();
}

void ArmorManager::RefreshLabels() {
    if (Label* text = armorTextUI.Get()) text->SetText(std::to_string(armorPoints));
    if (Image* bar = armorBar.Get())
        bar->SetFillAmount(maxArmor > 0 ? static_cast<float>(std::clamp(armorPoints, 0, maxArmor)) / maxArmor
                                        : 0.0f);
}

void ArmorManager::OnDestroy() {
    if (_equipped && armorPoints == maxArmor) InventorySystem::Instance().UnEquipArmor();
}

}  // namespace zr
