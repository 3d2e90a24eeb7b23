// A new player's inventory, and later starts that find part of it missing.
#include <gtest/gtest.h>

#include "game/profile/InventoryDescription.h"
#include "tests/game/profile/InventoryFixture.h"

namespace zr::test {
namespace {

// The shipped catalogue decides the start weapons, so a change to its start set or default tiers
// shows up here first.
TEST_F(InventoryTest, FirstStartGivesAndEquipsTheStartWeaponsAndConsumables) {
    auto inventory = LoadInventory();

    EXPECT_EQ(Prefs::GetInt("Version125Key"), 1);
    EXPECT_TRUE(Prefs::HasKey("I"));
    EXPECT_EQ(Stored("I"), "");
    ASSERT_EQ(inventory->Weapons().size(), 4u);
    for (int id : {1, 4, 8, 15}) {
        SCOPED_TRACE(id);
        InventorySystem::ItemPtr item;
        ASSERT_TRUE(inventory->TryGetItem(id, item));
        EXPECT_EQ(item->currentTierNumber, Weapon(id).defaultTierNumber);
        EXPECT_EQ(item->currentPartsCount, 0);
        EXPECT_EQ(item->slot, Weapon(id).slot);
    }
    // The last start weapon of each slot ends up equipped.
    EXPECT_EQ(inventory->GetItemInSlot(GunSlot::Primary)->id, 8);
    EXPECT_EQ(inventory->GetItemInSlot(GunSlot::Secondary)->id, 15);
    EXPECT_EQ(Stored("I8"), "8;0;True;1;True");
    EXPECT_EQ(Stored("I15"), "15;0;True;1;True");
    // Start weapons are equipped in turn: 4 then 8 in the primary slot, 1 then 15 in the
    // secondary. The displaced ones must be stored as not equipped.
    EXPECT_EQ(Stored("I4"), "4;0;False;1;True");
    EXPECT_EQ(Stored("I1"), "1;0;False;1;True");
    EXPECT_EQ(inventory->ArmorItemsCount(), 4);
    EXPECT_EQ(inventory->MGLItemsCount(), 2);
    EXPECT_EQ(Prefs::GetInt("ArmorCountKey"), 4);
    EXPECT_EQ(Prefs::GetInt("MGLCountKey"), 2);
    EXPECT_EQ(inventory->MaxPurchasedWeaponTier(), 1);
    EXPECT_EQ(inventory->MaxEquippedWeaponTier(), 1);
}

TEST_F(InventoryTest, LaterStartReadsWhatTheFirstOneStored) {
    {
        // The first inventory is gone before the second loads, and no save is asked for, so the
        // changes must reach the store by themselves.
        auto first = LoadInventory();
        // 10 parts are exactly what weapon 8 needs for tier 2.
        first->AddWeaponParts(8, 10);
        first->UpgradeWeapon(8);
        first->AddWeapon(3);
        first->Equip(3);
        first->AddArmorItem(3);
    }
    auto second = LoadInventory();
    // The four start weapons and weapon 3.
    ASSERT_EQ(second->Weapons().size(), 5u);
    EXPECT_EQ(Item(*second, 8).currentTierNumber, 2);
    EXPECT_EQ(second->GetItemInSlot(GunSlot::Primary)->id, 3);
    EXPECT_FALSE(Item(*second, 8).isEquipped);
    EXPECT_EQ(second->ArmorItemsCount(), 7);
    // Weapon 8 counts with its tier 2 although it is no longer equipped.
    EXPECT_EQ(second->MaxPurchasedWeaponTier(), 2);
}

TEST_F(InventoryTest, MissingStartWeaponIsGivenAgainWithoutResettingTheOthers) {
    {
        auto first = LoadInventory();
        first->AddWeaponParts(8, 10);
        first->UpgradeWeapon(8);
        // Parts without ownership, to see that the repair does not turn such a record into an
        // owned weapon.
        first->AddWeaponParts(3, 5);
        first->AddWeapon(6);
        first->Equip(6);
    }
    // One lost record is enough to make the next load give the start set again.
    Prefs::DeleteKey("I4");
    auto second = LoadInventory();

    InventorySystem::ItemPtr item;
    EXPECT_TRUE(second->TryGetItem(4, item));
    EXPECT_EQ(Item(*second, 8).currentTierNumber, 2);  // the upgrade survives
    // Giving the set again also equips it again, so weapon 8 takes the primary slot back from
    // weapon 6. Tiers and parts stay as they were stored.
    EXPECT_EQ(second->GetItemInSlot(GunSlot::Primary)->id, 8);
    EXPECT_FALSE(Item(*second, 6).isEquipped);
    EXPECT_FALSE(second->TryGetItem(3, item));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->currentPartsCount, 5);
}

TEST_F(InventoryTest, DescribesWeaponsSlotsAndCounts) {
    auto inventory = LoadInventory();
    // Weapon 3 is not a start weapon, so these parts create the record that reads "parts only".
    inventory->AddWeaponParts(3, 4);
    auto lines = DescribeInventory(*inventory);
    // Whole lines are compared in any position: the order of the list is free, the wording is not.
    auto has = [&](const std::string& text) {
        for (const auto& line : lines)
            if (line == text) return true;
        return false;
    };
    EXPECT_TRUE(
        has("weapon 8 Weapon_8 Ranger AR (Machinegun, Primary): tier 1/5, parts 0/10, owned, equipped"))
        << lines[2];
    EXPECT_TRUE(has("weapon 3 Weapon_3 Marauder 12 (Shotgun, Primary): tier 1/4, parts 4/10, parts only"));
    EXPECT_TRUE(has("primary: 8 Weapon_8 Ranger AR tier 1"));
    EXPECT_TRUE(has("secondary: 15 Weapon_15 Viper 9 tier 1"));
    EXPECT_TRUE(has("armour: 4"));
    EXPECT_TRUE(has("grenade launcher: 2"));
}

}  // namespace
}  // namespace zr::test
