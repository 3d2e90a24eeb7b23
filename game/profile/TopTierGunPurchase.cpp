/*
 * Keeps the chosen weapon's id in storage between the tap and the store's answer, then pays the
 * bonus coins and grants that weapon. Deliver reads and clears the id and leaves the granting to
 * GrantWeapon, which can also be called directly.
 */
#include "game/profile/TopTierGunPurchase.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/profile/Currency.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/RewardManager.h"
#include "game/services/AnalyticEventManager.h"
#include "game/storage/DataStorage.h"
#include "game/weapons/WeaponData.h"

namespace zr {

void TopTierGunPurchase::Remember(int weaponId) {
    DataStorage::Instance().Save(WeaponKey, weaponId);
}

void TopTierGunPurchase::Forget() {
    DataStorage::Instance().DeleteKey(WeaponKey);
}

void TopTierGunPurchase::Deliver() {
    int id = DataStorage::Instance().GetInt(WeaponKey, -1);
    if (!WeaponData::Instance().IsValidId(id)) {
        const auto primary = InventorySystem::Instance().GetItemInSlot(GunSlot::Primary);
        // With no equipped primary either, the id stays -1: the coins are still paid, but no
        // weapon is granted.
        id = primary ? primary->id : -1;
        Log::Warning(Format("[TopTierGunPurchase::Deliver] No weapon kept for the purchase; it goes to {0}", id));
    }
    Currency::AddCurrency(BonusCoins);
    Forget();
    if (id >= 0) GrantWeapon(id);
}

void TopTierGunPurchase::GrantWeapon(int weaponId) {
    InventorySystem& inventory = InventorySystem::Instance();
    // Granted first, so that the upgrade and the equipping find the weapon in the inventory.
    RewardManager::Instance().AddRewardToUser({ItemType::Weapon, weaponId, 0});
    inventory.UpgradeWeaponToMax(weaponId);
    inventory.Equip(weaponId);
    AnalyticEventManager::Send_DonateToWeapon(weaponId);
}

}  // namespace zr
