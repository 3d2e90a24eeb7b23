// One weapon as the arsenal sees it: the catalogue record and the player's record of it (none
// before the first part or purchase).
#pragma once

#include "game/profile/InventorySystem.h"
#include "game/weapons/zr_GunInfo.h"

namespace zr {

struct ArsenalItemData {
    bool isHaveItem = false;
    const zr_GunInfo* weaponInfo = nullptr;
    InventorySystem::ItemPtr inventoryInfo;

    int id() const { return weaponInfo->id; }
    bool IsSpecial() const { return weaponInfo->isFromBattlePass || weaponInfo->isFromDailyReward; }
    // The record's tier when owned, else the weapon's first.
    int Tier() const { return isHaveItem && inventoryInfo ? inventoryInfo->currentTierNumber : weaponInfo->defaultTierNumber; }
    bool CanUpgradeNow() const { return isHaveItem && inventoryInfo && inventoryInfo->isCanUpgrade; }
    bool IsAtTopTier() const { return isHaveItem && inventoryInfo && inventoryInfo->isMaxUpgrade; }
    bool IsEquipped() const { return isHaveItem && inventoryInfo && inventoryInfo->isEquipped; }
    // The tier record the weapon has now.
    const GunUpgradeParameters& CurrentUpgrade() const {
        return isHaveItem ? weaponInfo->GetUpgrade(Tier()) : weaponInfo->GetUpgrade(weaponInfo->defaultTierNumber);
    }
};

}  // namespace zr
