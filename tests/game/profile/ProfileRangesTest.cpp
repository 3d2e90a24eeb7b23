// Profile values outside what the game can give (an edited or damaged profile) are read within
// it by one rule, logged once: coins, experience, the match count and the consumables from 0,
// the daily reward's days within its cycle, weapon parts between minus every upgrade's parts and
// what the weapon can still use. Stored counters at their limit saturate instead of wrapping.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/config/GameOptions.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyRewardManager.h"
#include "game/profile/Experience.h"
#include "tests/game/profile/EconomyFixture.h"
#include "tests/game/profile/InventoryFixture.h"

namespace zr::test {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST_F(EconomyTest, CountersOutsideTheirRangeAreReadAtItsEndsAndLoggedOnce) {
    Prefs::SetInt(std::string(Currency::BalanceKey), -1);
    Prefs::SetInt(std::string(Experience::ExperienceKey), kMin);
    Prefs::SetInt(std::string(GameOptions::BattleCountKey), -7);
    LogCapture log;
    EXPECT_EQ(Currency::Balance(), 0);
    EXPECT_EQ(Currency::Balance(), 0);
    EXPECT_EQ(Experience::Points(), 0);
    EXPECT_EQ(GameOptions::BattleCount(), 0);
    EXPECT_EQ(
        log.Count(LogLevel::Warning, "The stored count 'C' holds -1, outside 0 to 2147483647; read as 0"), 1)
        << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Exp' holds -2147483648"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'BattleCount' holds -7"), 1);
}

TEST_F(EconomyTest, CountersAtTheirLimitSaturate) {
    Prefs::SetInt(std::string(GameOptions::BattleCountKey), kMax);
    GameOptions::BattleEnd();
    EXPECT_EQ(GameOptions::BattleCount(), kMax);
    Prefs::SetInt(std::string(Currency::BalanceKey), kMax);
    Currency::AddCurrency(kMax);
    EXPECT_EQ(Currency::Balance(), kMax);
}

TEST_F(EconomyTest, ADailyRewardDayPastTheCycleStillLeadsToAReward) {
    Prefs::SetInt(std::string(DailyRewardManager::LastDayNumberKey), kMax);
    Prefs::SetString(std::string(DailyRewardManager::LastDayDataKey),
                     (Clock::Now() - TimeSpan::FromDays(2)).ToString());
    LogCapture log;
    // Read as the cycle's last day, which starts the cycle again once its day has passed.
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    EXPECT_TRUE(daily.IsDailyRewardAvailable());
    EXPECT_TRUE(DailyRewardManager::RewardOfDay(daily.AvailableRewardDayIndex()))
        << daily.AvailableRewardDayIndex();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'LDN' holds 2147483647, outside -1 to 6")) << log.Dump();
}

TEST_F(InventoryTest, ConsumablesAndPartsOutsideWhatTheGameGivesAreReadWithinIt) {
    LoadInventory();  // a new player's records
    Prefs::SetInt("ArmorCountKey", -1);
    Prefs::SetInt("MGLCountKey", kMax);
    Prefs::SetString("I8", "8;-2147483648;True;1;True");
    Prefs::SetString("I4", "4;2147483647;False;1;True");
    LogCapture log;
    auto inventory = LoadInventory();
    EXPECT_EQ(inventory->ArmorItemsCount(), 0);
    EXPECT_FALSE(inventory->IsHaveArmorItems());
    EXPECT_EQ(inventory->MGLItemsCount(), 99);
    int allParts = 0;
    for (const auto& upgrade : Weapon(8).upgrades) allParts += upgrade.partsForUpgradeCount;
    EXPECT_EQ(Item(*inventory, 8).currentPartsCount, -allParts);
    EXPECT_EQ(Item(*inventory, 4).currentPartsCount, Item(*inventory, 4).maxPartsCount);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'I8 parts' holds -2147483648")) << log.Dump();
    inventory->AddArmorItem(kMax);
    EXPECT_EQ(inventory->ArmorItemsCount(), 99) << "no wrap";
    inventory->AddWeaponParts(4, kMax);
    EXPECT_GT(Item(*inventory, 4).currentPartsCount, 0);
}

}  // namespace
}  // namespace zr::test
