/*
 * Checks how rewards land in a player's profile: coins, weapons, weapon parts, armour and MGL
 * items, paid straight through RewardManager or by claiming a day from DailyRewardManager. The
 * tests act on shared singletons and mostly compare the inventory and the balance with values read
 * before the payment. Parts that a weapon cannot use turn into coins at the rate in zr_GameData,
 * and both ways of paying are held to that. The daily tests also move Clock and build new
 * managers, since a claim has to survive a restart through the stored preferences.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/match/zr_GameData.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyRewardManager.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/RewardManager.h"
#include "game/weapons/WeaponData.h"
#include "tests/game/profile/EconomyFixture.h"

namespace zr::test {
namespace {

// Weapon 7 is not a start weapon: parts 15 and 30 to its top tier.
constexpr int kMagnum = 7;

// Coin rates come from the live game data, so retuning them does not break the tests. The part
// counts of kMagnum are fixed numbers and have to follow its tiers.
class RewardTest : public EconomyTest {
protected:
    static InventorySystem& Inventory() { return InventorySystem::Instance(); }
    // Gives 0 when no item is handed back, so a 0 alone does not tell a weapon without parts from
    // one that is not owned.
    static int Parts(int id) {
        InventorySystem::ItemPtr item;
        Inventory().TryGetItem(id, item);
        return item ? item->currentPartsCount : 0;
    }
    static int CoinsPerPart() { return zr_GameData::Instance()->CoinsForWeaponParts; }
};

// The weapon can use 15 + 30 = 45 parts in all. It holds 35, so 10 of the 30 rewarded parts fill
// it to 45 and the other 20 are paid as coins.
TEST_F(RewardTest, SparePartsBecomeCoinsAppendedAfterTheParts) {
    Inventory().AddWeapon(kMagnum);
    Inventory().AddWeaponParts(kMagnum, 35);
    const int before = Currency::Balance();
    RewardManager::Instance().AddRewardsToUser({{ItemType::WeaponPart, kMagnum, 30}});
    EXPECT_EQ(Parts(kMagnum), 45);
    EXPECT_EQ(Currency::Balance(), before + 20 * CoinsPerPart());
}

// The upgrade spends all 45 parts and leaves 0. No tier is left to collect for, so the 12 new
// parts are paid in full as coins and the count stays at 0.
TEST_F(RewardTest, PartsForAWeaponAtItsTopTierAreAllCoins) {
    Inventory().AddWeapon(kMagnum);
    Inventory().AddWeaponParts(kMagnum, 45);
    Inventory().UpgradeWeaponToMax(kMagnum);
    const int before = Currency::Balance();
    RewardManager::Instance().AddRewardToUser({ItemType::WeaponPart, kMagnum, 12});
    EXPECT_EQ(Parts(kMagnum), 0);
    EXPECT_EQ(Currency::Balance(), before + 12 * CoinsPerPart());
}

// A top-tier purchase leaves the record below zero parts; that debt swallows nothing.
TEST_F(RewardTest, PartsForAWeaponBoughtAtItsTopTierAreAllCoinsWhateverItsPartsCount) {
    Inventory().AddWeapon(kMagnum);
    Inventory().UpgradeWeaponToMax(kMagnum);
    // The upgrade takes its 45 parts even from a weapon that has none, so the count goes from 0 to
    // -45. If room were worked out as parts needed minus parts held, this count would look like
    // space for the 10 new parts.
    ASSERT_EQ(Parts(kMagnum), -45);
    const int before = Currency::Balance();
    RewardManager::Instance().AddRewardToUser({ItemType::WeaponPart, kMagnum, 10});
    EXPECT_EQ(Parts(kMagnum), -45);
    EXPECT_EQ(Currency::Balance(), before + 10 * CoinsPerPart());
}

TEST_F(RewardTest, EveryKindReachesItsPlaceInTheProfile) {
    // Read beforehand because the checks below are on differences, so it does not matter what the
    // profile starts with.
    const int coins = Currency::Balance();
    const int armour = Inventory().ArmorItemsCount();
    const int launcher = Inventory().MGLItemsCount();
    RewardManager::Instance().AddRewardsToUser({{ItemType::Coins, 0, 300},
                                                {ItemType::Weapon, kMagnum, 0},
                                                {ItemType::Armor, 0, 2},
                                                {ItemType::MGL, 0, 1}});
    InventorySystem::ItemPtr item;
    EXPECT_TRUE(Inventory().TryGetItem(kMagnum, item));
    EXPECT_EQ(Currency::Balance(), coins + 300);
    EXPECT_EQ(Inventory().ArmorItemsCount(), armour + 2);
    EXPECT_EQ(Inventory().MGLItemsCount(), launcher + 1);
    Tick(2);
    EXPECT_EQ(RewardManager::Instance().PendingPopups(), 0u) << "outside the menu nothing waits for a popup";
}

// Modes without missions are asked with -1 as the mission number. Winning mission 2 pays the
// Reward of that entry, and a won mission that has no entry pays 0 and is logged.
TEST_F(RewardTest, AFinishedMatchPaysByModeAndResult) {
    const zr_GameData& data = *zr_GameData::Instance();
    EXPECT_EQ(RewardManager::GetRewardOnFinishBattle(GameMode::FFA, -1, true).count, data.CoinsAfterMultiplayerWin);
    EXPECT_EQ(RewardManager::GetRewardOnFinishBattle(GameMode::TDM, -1, false).count, data.CoinsAfterMultiplayerLose);
    EXPECT_EQ(RewardManager::GetRewardOnFinishBattle(GameMode::MS, 2, true).count,
              data.MissionsData[2].Reward);
    EXPECT_EQ(RewardManager::GetRewardOnFinishBattle(GameMode::MS, 9, false).count,
              data.CoinsAfterMultiplayerLose)
        << "a lost mission pays a lost match's coins, not its reward";
    LogCapture log;
    EXPECT_EQ(RewardManager::GetRewardOnFinishBattle(GameMode::MS, 99, true).count, 0);
    EXPECT_TRUE(log.Contains("No mission 99"));
}

class DailyRewardTest : public RewardTest {
protected:
    // The manager as the next start of the game creates it.
    static std::unique_ptr<DailyRewardManager> Restart() { return std::make_unique<DailyRewardManager>(); }
};

// The wait counts from the claim at 23:30, not from the calendar day. One hour later it is 00:30
// of the next day and too early, 23 h 59 min is too early as well, and at 24 h 1 min the next
// reward is due.
TEST_F(DailyRewardTest, DayOneAtOnceThenEachDayTwentyFourHoursAfterTheLastClaim) {
    Clock::Set(DateTime::From(2026, 3, 14, 23, 30, 0));
    auto daily = Restart();
    int collected = 0;
    daily->OnDailyRewardCollected.Subscribe([&] { ++collected; });
    ASSERT_TRUE(daily->IsDailyRewardAvailable());
    EXPECT_EQ(daily->AvailableRewardDayIndex(), 0);

    const int before = Currency::Balance();
    daily->AddDailyRewardToUser(0);
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->dailyRewards[0].count);
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(analytics.back(), "GetDailyReward Day=0");
    // The claim time is stored as text, month first and on a 24-hour clock. A new format must
    // still cope with times already stored, because a text that cannot be read no longer holds a
    // claim back.
    EXPECT_EQ(Prefs::GetString("LDD"), "03/14/2026 23:30:00");
    EXPECT_EQ(StoredInt("LDN"), 0);
    EXPECT_EQ(StoredInt("LDG"), 0);

    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(daily->IsDailyRewardAvailable()) << "midnight is not the rule";
    Clock::Advance(TimeSpan::FromHours(22) + TimeSpan::FromMinutes(59));
    EXPECT_FALSE(daily->IsDailyRewardAvailable());
    Clock::Advance(TimeSpan::FromMinutes(2));
    EXPECT_TRUE(daily->IsDailyRewardAvailable());
    EXPECT_EQ(Restart()->AvailableRewardDayIndex(), 1) << "the next start remembers the claim";
}

// Claims days 0 to LastDayNumber, each 25 hours after the one before. The new cycle is looked for
// in a newly built manager, since it begins at a start of the game.
TEST_F(DailyRewardTest, AfterTheSeventhDayANewCycleBeginsAtALaterStart) {
    auto daily = Restart();
    for (int day = 0; day <= DailyRewardManager::LastDayNumber; ++day) {
        daily->AddDailyRewardToUser(day);
        Clock::Advance(TimeSpan::FromHours(25));
    }
    // The loop left the clock 25 hours past the last claim, so this turns it back by 2 hours. The
    // 2 hours added further down bring it to 25 again.
    Clock::Advance(TimeSpan::FromHours(-25) + TimeSpan::FromHours(23));
    EXPECT_TRUE(Restart()->IsAllRewardGiven()) << "23 hours after the last claim the cycle is still over";
    Clock::Advance(TimeSpan::FromHours(2));
    auto next = Restart();
    EXPECT_FALSE(next->IsAllRewardGiven());
    EXPECT_EQ(next->AvailableRewardDayIndex(), 0);
    EXPECT_TRUE(next->IsDailyRewardAvailable());
}

TEST_F(DailyRewardTest, AnUnreadableClaimTimeIsLoggedAndTheClaimStaysPossible) {
    Prefs::SetString("LDD", "not a date");
    // Capturing starts before Restart because the stored time is read while the manager is being
    // built.
    LogCapture log;
    auto daily = Restart();
    EXPECT_TRUE(log.Contains("Cannot read the last claim time 'not a date'"));
    EXPECT_TRUE(daily->IsDailyRewardAvailable());
    // Day indexes count from 0, so 7 would be an eighth day.
    daily->AddDailyRewardToUser(7);
    EXPECT_TRUE(log.Contains("No reward for day 7"));
}

// The weapon is left one part short of what its tiers can use. One rewarded part fits and the
// other count - 1 become coins; with a total of 45 it would start at 44 and end at 45.
TEST_F(DailyRewardTest, ADailyPartsRewardNeverOverfillsAWeapon) {
    const RewardItem day5 = zr_GameData::Instance()->dailyRewards[4];
    // The reward table is game data. If the fifth day stops giving parts, the sums below mean
    // nothing, so the test ends here.
    ASSERT_EQ(day5.type, ItemType::WeaponPart);
    const zr_GunInfo& weapon = WeaponData::Instance().GetWeapon(day5.id);
    int allParts = 0;
    for (const auto& tier : weapon.upgrades) allParts += tier.partsForUpgradeCount;
    Inventory().AddWeapon(day5.id);
    Inventory().AddWeaponParts(day5.id, allParts - 1);
    const int before = Currency::Balance();
    // Days 0 to 3 were not claimed first: what is paid goes by the index passed in.
    Restart()->AddDailyRewardToUser(4);
    EXPECT_EQ(Parts(day5.id), allParts);
    EXPECT_EQ(Currency::Balance(), before + (day5.count - 1) * CoinsPerPart());
}

// Both passes claim the same day. In the first the weapon is new and the balance stays put; in the
// second it is already owned, so its price is paid instead.
TEST_F(DailyRewardTest, TheWeaponDayGivesTheWeaponOnceAndAfterwardsItsPriceInCoins) {
    const RewardItem day7 = zr_GameData::Instance()->dailyRewards[DailyRewardManager::LastDayNumber];
    ASSERT_EQ(day7.type, ItemType::Weapon);
    const int price = WeaponData::Instance().GetWeapon(day7.id).Price();
    // With a price of 0 the second pass could not tell a payment from none.
    ASSERT_GT(price, 0);
    InventorySystem::ItemPtr item;
    ASSERT_FALSE(Inventory().TryGetItem(day7.id, item));
    for (int cycle = 1; cycle <= 2; ++cycle) {
        SCOPED_TRACE(cycle);
        const int before = Currency::Balance();
        // Asked before the claim, because the claim itself makes the weapon owned and so changes
        // the answer.
        const std::optional<RewardItem> due = DailyRewardManager::RewardOfDay(DailyRewardManager::LastDayNumber);
        ASSERT_TRUE(due);
        EXPECT_EQ(due->type, cycle == 1 ? ItemType::Weapon : ItemType::Coins);
        Restart()->AddDailyRewardToUser(DailyRewardManager::LastDayNumber);
        EXPECT_TRUE(Inventory().TryGetItem(day7.id, item));
        EXPECT_EQ(Currency::Balance(), before + (cycle == 1 ? 0 : price));
    }
    EXPECT_FALSE(DailyRewardManager::RewardOfDay(DailyRewardManager::LastDayNumber + 1));
}

}  // namespace
}  // namespace zr::test
