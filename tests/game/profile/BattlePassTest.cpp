/*
 * Checks the battle pass: which season a month gives, how experience opens levels, how rewards are
 * claimed, and what is offered from the season before. The manager reads the clock and the prefs
 * when it is made, so each start of the game is a new manager made after the clock is set, and
 * whatever must survive a restart has to come from the prefs. Purchases reach the manager through
 * PurchaseData, which opens the premium track or grants the bundle of missed rewards.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/prefs/Prefs.h"
#include "game/profile/BattlePassItems.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/Currency.h"
#include "game/profile/Experience.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/PurchaseData.h"
#include "game/storage/SingletonAsset.h"
#include "tests/game/profile/EconomyFixture.h"

namespace zr::test {
namespace {

// Three seasons of five levels (100, 100, 200, 300, 300 experience). Season s pays 10·s coins
// per level on the common track and 2·s armour on the premium one, but level 1 of the premium
// track gives parts of weapon 7 and level 2 parts of weapon 3, so merging can be seen.
std::shared_ptr<BattlePassItems> ThreeSeasons() {
    std::vector<BattlePassItems::Season> seasons;
    for (int s = 1; s <= 3; ++s) {
        BattlePassItems::Season season;
        const int exp[] = {100, 100, 200, 300, 300};
        for (int level = 0; level < 5; ++level)
            season.items.push_back({exp[level], {ItemType::Coins, 0, 10 * s}, {ItemType::Armor, 0, 2 * s}});
        // Indexes count from zero, so these are the second and third entries. The premium track
        // keeps armour at indexes 0, 3 and 4.
        season.items[1].premium = {ItemType::WeaponPart, 7, 5};
        season.items[2].premium = {ItemType::WeaponPart, 3, 4};
        seasons.push_back(season);
    }
    auto items = std::make_shared<BattlePassItems>();
    items->SetSeasons(std::move(seasons));
    return items;
}

class BattlePassTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // Must be in place before StartIn makes a manager, which picks its season from this asset.
        SingletonAsset<BattlePassItems>::SetInstance(ThreeSeasons());
    }
    // A start of the game in that month of 2026 (the manager loads when it is made).
    static std::unique_ptr<BattlePassManager> StartIn(int month) {
        // The clock goes first, since a manager made before it would load the wrong month.
        Clock::Set(DateTime::From(2026, month, 10, 12, 0, 0));
        return std::make_unique<BattlePassManager>();
    }
};

// Seasons are counted from the month of the first start and wrap after three. With May as the
// start, June is 2, July 3 and August 1 again; April lies eleven months on, and 11 mod 3 is 2,
// which gives season 3. The season before 1 is 3.
TEST_F(BattlePassTest, TheCalendarMonthPicksTheSeasonAndItsPredecessor) {
    struct Case {
        int month, season, previous;
    };
    auto first = StartIn(5);
    EXPECT_EQ(Prefs::GetInt(BattlePassManager::MonthBattlePassStartKey, 0), 5);
    for (const Case& c : {Case{5, 1, 3}, Case{6, 2, 1}, Case{7, 3, 2}, Case{8, 1, 3}, Case{4, 3, 2}}) {
        auto manager = StartIn(c.month);
        EXPECT_EQ(manager->SeasonNumber(), c.season) << "month " << c.month;
        EXPECT_EQ(manager->PreviousSeasonNumber(), c.previous) << "month " << c.month;
    }
    EXPECT_EQ(Prefs::GetInt(BattlePassManager::MonthBattlePassStartKey, 0), 5) << "the first month is kept";
}

// The levels end at 100, 200, 400, 700 and 1000 points in total. So 250 points reach index 1 with
// 50 left over, and 699 reach index 2 with 299. From 1000 on the track is full, and the remainder
// stays at 300, the whole last level, instead of falling to 0.
TEST_F(BattlePassTest, ExperienceReachesLevelsWithWhatIsLeftInTheNext) {
    struct Case {
        int points, lastIndex;
        float reminder;
    };
    auto manager = StartIn(5);
    for (const Case& c : {Case{0, -1, 0}, Case{99, -1, 99}, Case{100, 0, 0}, Case{250, 1, 50},
                          Case{699, 2, 299}, Case{1000, 4, 300}, Case{5000, 4, 300}}) {
        // The same manager follows each change of points; it is not made again.
        Experience::SetPoints(c.points);
        EXPECT_EQ(manager->LastAvailableIndex, c.lastIndex) << c.points;
        EXPECT_EQ(manager->ExperienceDivisionReminder, c.reminder) << c.points;
    }
    Experience::SetPoints(99);
    EXPECT_FALSE(manager->CanGet(0, false));
    Experience::SetPoints(100);
    EXPECT_TRUE(manager->CanGet(0, false));
    EXPECT_FALSE(manager->CanGet(1, false));
    Experience::Add(-500);
    EXPECT_EQ(Experience::Points(), 0) << "never below nothing";
}

TEST_F(BattlePassTest, APremiumRewardWaitsForThePremiumTrackAndIsTakenOnce) {
    auto manager = StartIn(5);
    // Enough for indexes 0 and 1, with index 2 still closed, so a refusal at index 0 can only come
    // from the missing premium track.
    Experience::SetPoints(250);
    const int armour = InventorySystem::Instance().ArmorItemsCount();
    EXPECT_FALSE(manager->CanGet(0, true));
    manager->AddRewardToUser(0, true);
    EXPECT_EQ(InventorySystem::Instance().ArmorItemsCount(), armour) << "locked without premium";

    PurchaseData::Instance().BuyProduct(std::string(PurchaseData::BattlePassPremiumKey));
    EXPECT_TRUE(manager->CanGet(0, true));
    manager->AddRewardToUser(0, true);
    manager->AddRewardToUser(0, true);
    EXPECT_EQ(InventorySystem::Instance().ArmorItemsCount(), armour + 2);
    // The key ends in the season number, and each claimed index is followed by a semicolon.
    EXPECT_EQ(Prefs::GetString("Premium/ReceivedItems/1"), "0;");

    const int coins = Currency::Balance();
    // Claimed out of order and once twice. Two rewards of 10 coins are paid, and the stored
    // indexes come out sorted, not in the order of claiming.
    manager->AddRewardToUser(1, false);
    manager->AddRewardToUser(0, false);
    manager->AddRewardToUser(1, false);
    manager->AddRewardToUser(2, false);  // not reached
    EXPECT_EQ(Currency::Balance(), coins + 20);
    EXPECT_EQ(Prefs::GetString("Common/ReceivedItems/1"), "0;1;");
    EXPECT_TRUE(manager->IsReceived(1, false));
    // A second manager has nothing but the prefs to read this from.
    EXPECT_EQ(StartIn(5)->GetRewardHandler(false).ReceivedItemIndexes(), (std::vector<int>{0, 1})) << "kept";
}

TEST_F(BattlePassTest, ANewMonthStartsTheNextSeasonAndOffersWhatThePreviousLeft) {
    auto may = StartIn(5);
    Experience::SetPoints(650);  // level 3 of 5, not finished
    may->AddRewardToUser(0, false);
    may->AddRewardToUser(1, false);
    Prefs::SetString("Common/ReceivedItems/3", "0;");  // two seasons back, from a year ago
    PurchaseData::Instance().BuyProduct(
        std::string(PurchaseData::BattlePassPreviousSeasonOfferId));  // last season's
    // The old manager is gone before the next one is made, as when the game is closed and started
    // again.
    may.reset();

    auto june = StartIn(6);
    EXPECT_EQ(june->SeasonNumber(), 2);
    // Experience does not carry over, so the new season begins before its first level.
    EXPECT_EQ(Experience::Points(), 0);
    EXPECT_EQ(june->LastAvailableIndex, -1);
    EXPECT_EQ(Prefs::GetInt(BattlePassManager::SavedSeasonNumberKey, 0), 2);
    // Season 3 comes next after June's season 2, and old records left there would mark its rewards
    // as taken.
    EXPECT_FALSE(Prefs::HasKey("Common/ReceivedItems/3"));
    EXPECT_FALSE(PurchaseData::BattlePassPreviousSeasonAvailable()) << "a new season, a new offer";
    ASSERT_TRUE(june->ShowPreviousSeasonOffer());
    // Common levels 2-4 (10 coins each) and every premium reward of season 1: parts of 7 and 3
    // apart, armour 2 × 3 merged; weapons' parts first, coins last.
    const std::vector<RewardItem> expected{{ItemType::WeaponPart, 7, 5},
                                           {ItemType::WeaponPart, 3, 4},
                                           {ItemType::Armor, 0, 6},
                                           {ItemType::Coins, 0, 30}};
    // The size is asserted so that the loop cannot read past the end. The offer includes levels
    // that were never reached: 650 points open only index 2 of the three common ones left, yet all
    // three are in it.
    ASSERT_EQ(june->PreviousSeasonNotReceivedItems.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(june->PreviousSeasonNotReceivedItems[i].type, expected[i].type) << i;
        EXPECT_EQ(june->PreviousSeasonNotReceivedItems[i].id, expected[i].id) << i;
        EXPECT_EQ(june->PreviousSeasonNotReceivedItems[i].count, expected[i].count) << i;
    }

    const int coins = Currency::Balance();
    const int armour = InventorySystem::Instance().ArmorItemsCount();
    PurchaseData::Instance().BuyProduct(std::string(PurchaseData::BattlePassPreviousSeasonOfferId));
    EXPECT_EQ(Currency::Balance(), coins + 30);
    EXPECT_EQ(InventorySystem::Instance().ArmorItemsCount(), armour + 6);
    EXPECT_FALSE(june->ShowPreviousSeasonOffer());
    // Once the bundle is granted, the records of season 1 are cleared.
    EXPECT_FALSE(Prefs::HasKey("Common/ReceivedItems/1"));
    PurchaseData::Instance().BuyProduct(
        std::string("gold_small"));  // a later purchase grants no second bundle
    EXPECT_EQ(InventorySystem::Instance().ArmorItemsCount(), armour + 6);
    // The purchase is remembered across a restart within the same season.
    EXPECT_FALSE(StartIn(6)->ShowPreviousSeasonOffer()) << "bought for this season";
}

TEST_F(BattlePassTest, NoOfferInTheFirstSeasonOrWhenNothingWasLeft) {
    EXPECT_FALSE(StartIn(5)->ShowPreviousSeasonOffer()) << "nothing came before";
    // Well above the 1000 points of the full track, so every level can be claimed.
    Experience::SetPoints(10000);
    {
        // The inner block destroys this manager before June starts.
        auto may = StartIn(5);
        // Without the premium track the premium claims below would do nothing, and their rewards
        // would be left to offer.
        PurchaseData::Instance().BuyProduct(std::string(PurchaseData::BattlePassPremiumKey));
        for (int level = 0; level < 5; ++level) {
            may->AddRewardToUser(level, false);
            may->AddRewardToUser(level, true);
        }
    }
    EXPECT_FALSE(StartIn(6)->ShowPreviousSeasonOffer());
}

}  // namespace
}  // namespace zr::test
