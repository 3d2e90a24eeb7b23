/*
 * Paints one weapon into a set of widgets, from either of two sources. The list overload of Fill
 * keeps the arsenal data in _data, which UpdateInfo reads again to refresh the row and Awake's tap
 * handler uses for the weapon id. The inventory overload paints straight from the item and leaves
 * _data alone. Both share SetParts and SetTierColor.
 */
#include "game/menus/ArsenalItemUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "game/localization/LocalizationController.h"
#include "game/profile/ImageLoader.h"
#include "game/ui/UiHelpers.h"

namespace zr {

glm::vec4 ArsenalItemUI::GetColor(int tier) {
    if (tier == 3) return LegendaryColor;
    if (tier == 2) return RareColor;
    return CommonColor;
}

void ArsenalItemUI::Awake() {
    _tap = BindClick(_button, [this] {
        // Raises nothing until the list overload of Fill has supplied a weapon.
        if (_data.weaponInfo) OnWeaponClicked.Raise(_data.id());
    });
}

// weaponInfo must be set, as it is dereferenced unchecked. The data is stored before UpdateInfo,
// which works from the stored copy.
void ArsenalItemUI::Fill(const ArsenalItemData& data) {
    _data = data;
    const zr_GunInfo& weapon = *data.weaponInfo;
    SetText(itemName, weapon.DisplayName.empty() ? weapon.Name : weapon.DisplayName);
    if (icon) icon->SetSprite(weapon.GunIcon);
    UpdateInfo();
    // The price label is hidden for an owned weapon, so its text is left as it was. For the
    // others, the battle pass wins over the daily reward when both flags are set.
    if (data.isHaveItem) return;
    if (weapon.isFromBattlePass)
        SetText(priceLabel, LocalizationController::Get("ui.arsenal.weapon.accessibilitybp.title"));
    else if (weapon.isFromDailyReward)
        SetText(priceLabel, LocalizationController::Get("ui.arsenal.weapon.accessibilitydr.title"));
    else
        SetText(priceLabel, std::to_string(weapon.Price()));
}

void ArsenalItemUI::UpdateInfo() {
    if (!_data.weaponInfo) return;
    const zr_GunInfo& weapon = *_data.weaponInfo;
    SetTierColor(_data.Tier());
    // Tests the record rather than isHaveItem, because parts can be collected before the weapon is
    // owned. Without a record, a weapon whose upgrades[1] asks for 20 parts shows 0/20, and one
    // that cannot be upgraded shows 0/0.
    if (const auto& record = _data.inventoryInfo)
        SetParts(record->currentPartsCount, record->partsToNextUpgradeCount);
    else
        SetParts(0, weapon.IsUpgradeable() ? weapon.upgrades[1].partsForUpgradeCount : 0);
    SetShown(priceLabel, !_data.isHaveItem);
    // The coin goes with the price: a bought weapon shows neither.
    SetShown(priceIcon, !_data.IsSpecial() && !_data.isHaveItem);
    // At the top tier there are no more parts to collect, so both bars go.
    if (_data.IsAtTopTier()) {
        SetShown(progressPart, false);
        SetShown(canUpgradeBar, false);
        return;
    }
    SetShown(progressPart, weapon.IsUpgradeable() || (_data.isHaveItem && !_data.CanUpgradeNow()));
    SetShown(canUpgradeBar, _data.CanUpgradeNow());
}

void ArsenalItemUI::Fill(const InventoryItem& item) {
    SetTierColor(item.currentTierNumber);
    if (icon) icon->SetSprite(ImageLoader::GetIcon(ItemType::Weapon, item.id));
    // When the item has no catalogue record, the name label keeps its previous text.
    if (const zr_GunInfo* weapon = item.Data())
        SetText(itemName, weapon->DisplayName.empty() ? weapon->Name : weapon->DisplayName);
    SetShown(canUpgradeBar, item.isCanUpgrade);
    // The slot widgets show the parts too, as the rows do.
    SetParts(item.currentPartsCount, item.partsToNextUpgradeCount);
    SetShown(progressPart, !item.isMaxUpgrade && !item.isCanUpgrade);
}

// 15 of 20 fills the bar to 0.75. A maxCount of 0 gives an empty bar instead of a division by
// zero.
void ArsenalItemUI::SetParts(int count, int maxCount) {
    SetText(progressText, Format("{0}/{1}", count, maxCount));
    if (progressFill)
        progressFill->SetFillAmount(maxCount > 0 ? static_cast<float>(count) / static_cast<float>(maxCount) : 0.0f);
}

void ArsenalItemUI::SetTierColor(int tier) {
    const glm::vec4 color = GetColor(tier);
    if (background) background->SetColor(color);
    // The equipped mark takes the tier colour too, whether or not it is shown at the moment.
    if (equiped) equiped->SetColor(color);
}

void ArsenalItemUI::SetSelected(bool isSelected) {
    SetShown(selected, isSelected);
}

void ArsenalItemUI::SetEquipped(bool isEquipped) {
    SetShown(equiped, isEquipped);
}

// The names must match the fields in the prefab letter for letter, including the spelling of
// "equiped".
void ArsenalItemUI::Deserialize(const FieldReader& in) {
    in.Ref("icon", icon);
    in.Ref("equiped", equiped);
    in.Ref("selected", selected);
    in.Ref("itemName", itemName);
    in.Ref("priceLabel", priceLabel);
    in.Ref("priceIcon", priceIcon);
    in.Ref("background", background);
    in.Ref("progressPart", progressPart);
    in.Ref("canUpgradeBar", canUpgradeBar);
    in.Ref("progressFill", progressFill);
    in.Ref("progressText", progressText);
    in.Ref("_button", _button);
}

}  // namespace zr
