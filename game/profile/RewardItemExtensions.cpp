/*
 * Sends one reward to the balance or the inventory by its type, and takes its menu name from the
 * weapon catalogue or the localisation table.
 */
#include "game/profile/RewardItemExtensions.h"

#include "game/localization/LocalizationController.h"
#include "game/profile/Currency.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/WeaponData.h"

namespace zr {

void RewardItemExtensions::AddToUser(const RewardItem& item) {
    // Coins are added by count alone; their id is not used.
    if (item.type == ItemType::Coins)
        Currency::AddCurrency(item.count);
    else
        InventorySystem::Instance().AddItem(item.type, item.id, item.count);
}

std::string RewardItemExtensions::GetName(const RewardItem& item) {
    if (item.type == ItemType::Weapon || item.type == ItemType::WeaponPart) {
        const zr_GunInfo& weapon = WeaponData::Instance().GetWeapon(item.id);
        // A weapon without a DisplayName is shown under its Name.
        return weapon.DisplayName.empty() ? weapon.Name : weapon.DisplayName;
    }
    // A single grenade-launcher item is not "Armor": every kind has its own name.
    return LocalizationController::Get(ItemTypeName(item.type));
}

}  // namespace zr
