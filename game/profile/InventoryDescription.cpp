/*
 * Turns an inventory into readable lines without changing it. DescribeInventory takes the weapons
 * in their stored order, then the two battle positions, then the counts, and both weapon and slot
 * lines name a weapon through WeaponLabel.
 */
#include "game/profile/InventoryDescription.h"

#include "engine/core/Format.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/zr_GunInfo.h"

namespace zr {
namespace {

std::string WeaponLabel(const InventoryItem& item) {
    const zr_GunInfo* weapon = item.Data();
    std::string shown = weapon && !weapon->DisplayName.empty() ? weapon->DisplayName : "";
    // The display name brings its own leading space, so a weapon without one ends right after
    // Name; an item with no bound weapon record shows "?".
    return Format("{0} {1}{2}", item.id, weapon ? weapon->Name : std::string("?"),
                  shown.empty() ? "" : " " + shown);
}

std::string WeaponLine(const InventoryItem& item) {
    const zr_GunInfo* weapon = item.Data();
    // With no bound record the current tier doubles as the top, so tier 3 reads 3/3.
    int top = weapon ? weapon->MaxTierNumber() : item.currentTierNumber;
    // "max" needs ownership as well; a record that only collects parts shows its progress, such as
    // 4/10.
    std::string parts = item.isHaveItem && item.isMaxUpgrade
                            ? "max"
                            : Format("{0}/{1}", item.currentPartsCount, item.partsToNextUpgradeCount);
    return Format("weapon {0} ({1}, {2}): tier {3}/{4}, parts {5}{6}{7}{8}", WeaponLabel(item),
                  GunTypeName(item.type), GunSlotName(item.slot), item.currentTierNumber, top, parts,
                  item.isHaveItem ? ", owned" : ", parts only", item.isEquipped ? ", equipped" : "",
                  item.isCanUpgrade ? ", can upgrade" : "");
}

std::string SlotLine(const char* name, const InventorySystem::ItemPtr& item) {
    if (!item) return Format("{0}: empty", name);
    return Format("{0}: {1} tier {2}", name, WeaponLabel(*item), item->currentTierNumber);
}

}  // namespace

std::vector<std::string> DescribeInventory(const InventorySystem& inventory) {
    std::vector<std::string> lines;
    for (const auto& item : inventory.Weapons()) lines.push_back(WeaponLine(*item));
    lines.push_back(SlotLine("primary", inventory.WeaponsForBattle[0]));
    lines.push_back(SlotLine("secondary", inventory.WeaponsForBattle[1]));
    lines.push_back(Format("armour: {0}", inventory.ArmorItemsCount()));
    lines.push_back(Format("grenade launcher: {0}", inventory.MGLItemsCount()));
    return lines;
}

}  // namespace zr
