// Parts, ownership, upgrades, equipping and the consumable counts.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "tests/game/profile/InventoryFixture.h"

namespace zr::test {
namespace {

// Shotgun 3 is not a start weapon: tiers 1..4, parts 10, 20, 35.
constexpr int kShotgun = 3;

// Parts can arrive before the weapon does. The inventory then opens a record that collects them
// while the weapon still counts as not owned, and becoming owned later must not lose them.
TEST_F(InventoryTest, PartsWithoutARecordStartANotOwnedRecord) {
    auto inventory = LoadInventory();
    std::vector<int> updated;
    auto token = inventory->WeaponDataUpdated.Scoped([&](int id) { updated.push_back(id); });

    inventory->AddItem(ItemType::WeaponPart, kShotgun, 5);

    // TryGetItem answers whether the weapon is owned, yet it also fills item for a record that
    // holds just parts, so a non-null item is no proof of ownership.
    InventorySystem::ItemPtr item;
    EXPECT_FALSE(inventory->TryGetItem(kShotgun, item));
    ASSERT_TRUE(item);
    EXPECT_TRUE(inventory->IsHaveRecord(kShotgun));
    EXPECT_EQ(item->partsToNextUpgradeCount, Weapon(kShotgun).upgrades[1].partsForUpgradeCount);
    EXPECT_EQ(item->priceToNextUpgrade, 0);
    EXPECT_FALSE(item->isCanUpgrade);
    // The parts of all three upgrades together: 10 + 20 + 35 = 65.
    EXPECT_EQ(item->maxPartsCount, 65);
    // The fields are id;parts;equipped;tier;owned.
    EXPECT_EQ(Stored("I3"), "3;5;False;1;False");
    EXPECT_EQ(updated, std::vector<int>{kShotgun});

    // Becoming owned keeps parts and tier; the upgrade is possible once parts cover it.
    inventory->AddItem(ItemType::Weapon, kShotgun, 0);
    EXPECT_TRUE(inventory->TryGetItem(kShotgun, item));
    EXPECT_EQ(item->currentPartsCount, 5);
    EXPECT_EQ(item->currentTierNumber, 1);
    EXPECT_EQ(item->priceToNextUpgrade, Weapon(kShotgun).upgrades[1].priceForUpgrade);
    EXPECT_FALSE(item->isCanUpgrade);
    inventory->AddWeaponParts(kShotgun, 5);
    EXPECT_TRUE(item->isCanUpgrade);
    EXPECT_EQ(Stored("I3"), "3;10;False;1;True");
    // One notice each for the first parts, for becoming owned and for the second parts.
    EXPECT_EQ(updated.size(), 3u);
}

// An upgrade is possible from the next tier's cost in parts up to maxPartsCount, both ends
// included; a count past that maximum blocks it.
TEST_F(InventoryTest, UpgradeNeedsExactlyEnoughPartsAndNoMoreThanTheWeaponCanUse) {
    auto inventory = LoadInventory();
    inventory->AddWeapon(kShotgun);
    InventoryItem& item = Item(*inventory, kShotgun);
    struct Case {
        int parts;
        bool canUpgrade;
    } cases[] = {{9, false}, {10, true}, {65, true}, {66, false}};
    for (const Case& c : cases) {
        // AddPart adds to what is there, so each case has to start from zero.
        item.currentPartsCount = 0;
        item.AddPart(c.parts);
        EXPECT_EQ(item.isCanUpgrade, c.canUpgrade) << c.parts << " parts";
    }

    item.currentPartsCount = 0;
    inventory->AddWeaponParts(kShotgun, 12);
    inventory->UpgradeWeapon(kShotgun);
    EXPECT_EQ(item.currentTierNumber, 2);
    // Tier 2 costs 10 of the 12 parts, and the rest is carried over.
    EXPECT_EQ(item.currentPartsCount, 2);
    EXPECT_EQ(item.partsToNextUpgradeCount, 20);
    // The 10 parts already spent no longer count: 20 + 35 = 55.
    EXPECT_EQ(item.maxPartsCount, 55);
    EXPECT_EQ(Stored("I3"), "3;2;False;2;True");
    GunUpgradeParameters upgrade;
    ASSERT_TRUE(inventory->TryGetCurrentUpgrade(kShotgun, upgrade));
    // Tiers count from 1 and the upgrades array from 0, so tier 2 reads entry 1.
    EXPECT_EQ(upgrade.Damage, Weapon(kShotgun).upgrades[1].Damage);
    EXPECT_FALSE(inventory->TryGetCurrentUpgrade(13, upgrade));
    EXPECT_EQ(inventory->MaxPurchasedWeaponTier(), 2);
}

// The full upgrade charges the parts of all remaining tiers even when the weapon has too few, so
// the count can end below zero. The negative count is saved as it is, and code that reads it has
// to cope with that.
TEST_F(InventoryTest, FullUpgradeCanLeaveAPartsCountBelowZeroAndLaterPartsAreAllExcess) {
    auto inventory = LoadInventory();
    inventory->AddWeapon(kShotgun);
    inventory->AddWeaponParts(kShotgun, 5);
    inventory->UpgradeWeaponToMax(kShotgun);
    InventoryItem& item = Item(*inventory, kShotgun);
    EXPECT_TRUE(item.isMaxUpgrade);
    EXPECT_EQ(item.currentTierNumber, 4);
    EXPECT_EQ(item.currentPartsCount, 5 - 65);
    EXPECT_EQ(Stored("I3"), "3;-60;False;4;True");

    // Starts at -1 so that the checks below show the call wrote a value.
    int excess = -1;
    EXPECT_TRUE(inventory->IsMaxWeaponPartsBecame(kShotgun, 60, excess));
    EXPECT_EQ(excess, 60) << "at the top tier every part is excess";
    EXPECT_FALSE(inventory->IsMaxWeaponPartsBecame(kShotgun, 0, excess));
    EXPECT_EQ(excess, 0);
    // Weapon 13 has no record, so even 70 parts give false.
    EXPECT_FALSE(inventory->IsMaxWeaponPartsBecame(13, 70, excess));

    // At the top nothing more happens.
    LogCapture log;
    inventory->UpgradeWeapon(kShotgun);
    EXPECT_EQ(item.currentTierNumber, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[InventorySystem::UpgradeWeapon]"));
}

// The start loadout has 8 in the primary slot and 15 in the secondary. Equipping 4 takes 8 out and
// leaves 15 alone, and both changed records must be saved, or the next load would find two
// primaries.
TEST_F(InventoryTest, EquipSwapsTheSlotHolderAndTellsListeners) {
    auto inventory = LoadInventory();
    std::vector<int> equipped;
    auto token = inventory->WeaponEquipped.Scoped(
        [&](InventorySystem::ItemPtr item) { equipped.push_back(item->id); });

    inventory->Equip(4);
    EXPECT_EQ(inventory->GetItemInSlot(GunSlot::Primary)->id, 4);
    EXPECT_EQ(inventory->GetItemInSlot(GunSlot::Secondary)->id, 15);
    EXPECT_EQ(Stored("I8"), "8;0;False;1;True");
    EXPECT_EQ(Stored("I4"), "4;0;True;1;True");
    inventory->Equip(1);
    EXPECT_EQ(inventory->GetItemInSlot(GunSlot::Secondary)->id, 1);
    // Listeners hear of the weapon put on, not of the one that made way for it.
    EXPECT_EQ(equipped, (std::vector<int>{4, 1}));

    // A weapon without a record or outside the catalogue changes nothing.
    LogCapture log;
    inventory->Equip(13);
    inventory->AddWeapon(99);
    EXPECT_EQ(inventory->GetItemInSlot(GunSlot::Primary)->id, 4);
    EXPECT_FALSE(inventory->IsHaveRecord(99));
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 2);
}

// The count in memory may pass 99; the cap comes in when it is read or saved. Later changes start
// from the capped value, so the overshoot is lost: 120 reads as 99, one more makes 100, and one
// use then gives 98, not 120.
TEST_F(InventoryTest, ConsumableCountsAreCappedWhenReadAndSaved) {
    auto inventory = LoadInventory();
    int consumableEvents = 0;
    auto token = inventory->ConsumableUpdated.Scoped([&] { ++consumableEvents; });

    inventory->AddItem(ItemType::Armor, 0, 86);  // 90
    inventory->AddArmorItem(30);                 // 120 in memory
    EXPECT_EQ(inventory->ArmorItemsCount(), 99);
    EXPECT_EQ(Prefs::GetInt("ArmorCountKey"), 99);
    inventory->AddArmorItem(1);  // counts on from 99
    EXPECT_EQ(Prefs::GetInt("ArmorCountKey"), 99);
    inventory->EquipArmor();
    EXPECT_EQ(inventory->ArmorItemsCount(), 98);
    inventory->UnEquipArmor();
    inventory->UnEquipArmor();  // 100 in memory
    EXPECT_EQ(Prefs::GetInt("ArmorCountKey"), 99);
    EXPECT_TRUE(inventory->IsHaveArmorItems());

    // The shipped data starts a player with two, so two uses reach zero.
    inventory->SpendMGL();
    inventory->SpendMGL();
    EXPECT_FALSE(inventory->IsHaveMGLItems());
    EXPECT_EQ(Prefs::GetInt("MGLCountKey"), 0);
    inventory->AddItem(ItemType::MGL, 0, 3);
    EXPECT_EQ(inventory->MGLItemsCount(), 3);
    inventory->AddItem(ItemType::Coins, 0, 500);  // not inventory
    // Ten inventory calls raise the event three times in total, so a listener cannot expect one
    // notice per call.
    EXPECT_EQ(consumableEvents, 3);
}

}  // namespace
}  // namespace zr::test
