// The shipped catalogue: look-ups, the reward flags, and content that makes upgrading pay.
#include <gtest/gtest.h>

#include <set>

#include "game/weapons/WeaponData.h"
#include "tests/support/TestEngine.h"

namespace zr::test {
namespace {

class WeaponCatalogueTest : public EngineTest {
protected:
    // Tests read the same shared catalogue by reference, so what InitAllWeapons changes is seen by
    // later look-ups on that instance.
    WeaponData& catalogue() { return WeaponData::Instance(); }
};

TEST_F(WeaponCatalogueTest, LooksWeaponsUpByIdAndName) {
    WeaponData& data = catalogue();
    const int count = data.WeaponCount();
    // An id out of range on either side gives record 0 instead of failing. Comparing addresses
    // proves that the catalogue's own record comes back and not a copy.
    EXPECT_EQ(&data.GetWeapon(-1), &data.allWeapons[0]);
    EXPECT_EQ(&data.GetWeapon(count), &data.allWeapons[0]);
    EXPECT_EQ(&data.GetWeapon(7), &data.allWeapons[7]);
    EXPECT_EQ(data.GetWeaponID("Weapon_7"), 7);
    // Look-ups by name have no such fallback: an unknown or empty name gives -1, which callers
    // must check, since GetWeapon(-1) would quietly return weapon 0.
    EXPECT_EQ(data.GetWeaponID("Weapon_999"), -1);
    EXPECT_EQ(data.GetWeaponID(""), -1);
    EXPECT_EQ(WeaponData::GetGunPath(3), "Weapons/Weapon_3");
    EXPECT_EQ(data.GetType(6), data.allWeapons[6].Type);
    EXPECT_EQ(data.GetSlot(15), data.allWeapons[15].slot);
    EXPECT_EQ(data.GetPricePerPart(-5), data.allWeapons[0].pricePerPart);

    auto names = data.AllWeaponStringList();
    ASSERT_EQ(static_cast<int>(names.size()), count);
    for (int i = 0; i < count; ++i) {
        // A weapon's id is its index in allWeapons and its name is built from that index.
        // Inserting a record in the middle would renumber those after it.
        EXPECT_EQ(data.allWeapons[i].id, i);
        EXPECT_EQ(names[i], "Weapon_" + std::to_string(i));
    }
}

TEST_F(WeaponCatalogueTest, CoversEveryTypeBothSlotsAndTheNamedWeapons) {
    WeaponData& data = catalogue();
    EXPECT_GE(data.WeaponCount(), 16);
    std::set<GunType> types;
    std::set<GunSlot> slots;
    for (const auto& weapon : data.allWeapons) {
        types.insert(weapon.Type);
        slots.insert(weapon.slot);
        EXPECT_FALSE(weapon.DisplayName.empty()) << weapon.Name;
    }
    // The set keeps one of each value, so its size is the number of different types in use, not of
    // weapons.
    EXPECT_EQ(types.size(), 8u);
    EXPECT_TRUE(slots.count(GunSlot::Primary));
    EXPECT_TRUE(slots.count(GunSlot::Secondary));
    EXPECT_TRUE(data.IsValidId(WeaponData::SpecialWeaponId));
    // An id beyond the catalogue would borrow the slot of weapon 0, which is why the count of at
    // least 16 is checked first: 15 is then a real index.
    for (int start : {1, 4, 8, 15}) EXPECT_NE(data.GetSlot(start), GunSlot::None) << start;
}

TEST_F(WeaponCatalogueTest, EveryUpgradeMakesTheWeaponBetterAndCostsMore) {
    for (const auto& weapon : catalogue().allWeapons) {
        SCOPED_TRACE(weapon.Name);
        const auto& tiers = weapon.upgrades;
        // These are assertions because tiers[0] is read next; with an empty list that read would
        // be undefined. A failure here ends the whole test, not just this weapon.
        ASSERT_GE(tiers.size(), 1u);
        ASSERT_LE(tiers.size(), 5u);
        EXPECT_EQ(tiers[0].partsForUpgradeCount, 0);
        EXPECT_GE(weapon.MaxTierNumber(), weapon.defaultTierNumber);
        // Damage must rise at every step, while the other values may stay level. Reload time and
        // accuracy improve by going down, so their comparisons run the other way.
        for (std::size_t k = 1; k < tiers.size(); ++k) {
            const auto& before = tiers[k - 1];
            const auto& after = tiers[k];
            EXPECT_GT(after.Damage, before.Damage) << "tier " << k;
            EXPECT_LE(after.ReloadTime, before.ReloadTime) << "tier " << k;
            EXPECT_LE(after.Accuracy, before.Accuracy) << "tier " << k;
            EXPECT_GE(after.headDamageCoef, before.headDamageCoef) << "tier " << k;
            EXPECT_GE(after.bulletsPerClip, before.bulletsPerClip) << "tier " << k;
            EXPECT_GT(after.partsForUpgradeCount, 0) << "tier " << k;
            // Costs are compared from the third tier on. The first tier needs no parts, and its
            // priceForUpgrade is what Price() gives for a weapon with a single tier, so it is no
            // upgrade cost to measure the second tier against.
            if (k >= 2) {
                EXPECT_GT(after.partsForUpgradeCount, before.partsForUpgradeCount) << "tier " << k;
                EXPECT_GT(after.priceForUpgrade, before.priceForUpgrade) << "tier " << k;
            }
        }
    }
}

TEST_F(WeaponCatalogueTest, RewardListsMarkDailyAndBattlePassWeapons) {
    WeaponData& data = catalogue();
    WeaponData::RewardLists lists;
    // Each pair is a reward type and an id, and type 2 stands for a weapon. Weapon 18 is in both
    // lists and must carry both flags, while weapon 3 stays unmarked.
    lists.dailyRewards = {{2, 6}, {1, 3}, {2, 18}};  // type 1 (parts) marks nothing
    // Type 0 marks nothing either, so weapon 5 stays unmarked.
    lists.battlePassRewards = {{2, 18}, {0, 5}};
    data.InitAllWeapons(lists);
    EXPECT_TRUE(data.GetWeapon(6).isFromDailyReward);
    EXPECT_FALSE(data.GetWeapon(6).isFromBattlePass);
    EXPECT_FALSE(data.GetWeapon(3).isFromDailyReward);
    EXPECT_FALSE(data.GetWeapon(5).isFromBattlePass);
    EXPECT_TRUE(data.GetWeapon(18).isFromDailyReward);
    EXPECT_TRUE(data.GetWeapon(18).isFromBattlePass);

    // Flags are only ever set.
    data.InitAllWeapons(WeaponData::RewardLists{});
    // Weapon 18 was marked by the first call, and the empty lists of the second do not clear it.
    // Calling InitAllWeapons again therefore adds flags but cannot withdraw a reward.
    EXPECT_TRUE(data.GetWeapon(18).isFromBattlePass);
}

}  // namespace
}  // namespace zr::test
