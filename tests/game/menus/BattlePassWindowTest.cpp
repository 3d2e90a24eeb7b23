/*
 * Follows the battle pass from the main menu into its window and its offer, taking rewards and
 * buying experience, the premium track and last season's leftovers. The season, the rewards taken
 * and the experience live in shared profile data, so the menu and the pass window must agree after
 * each step. Saved values that shape the season are written before the menu opens, and balances
 * are read just before the tap whose effect is measured.
 */
#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/match/zr_GameData.h"
#include "game/menus/BattlePassItemBundleUI.h"
#include "game/menus/BattlePassItemUI.h"
#include "game/menus/BattlePassOfferWindow.h"
#include "game/menus/BattlePassWindow.h"
#include "game/menus/MainMenu.h"
#include "game/profile/BattlePassItems.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/Currency.h"
#include "game/profile/Experience.h"
#include "game/profile/PurchaseData.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

// The shipped season: level 0 is free at once (300 coins, 1000 on premium), level 1 takes 2000.
class BattlePassWindowTest : public MenuTest {
protected:
    static BattlePassWindow& Pass() { return Window<BattlePassWindow>(); }
    // Expects the main menu to be open. A failed assertion here leaves only this helper, so the
    // calling test still runs on.
    void OpenPass() {
        Tap(Window<MainMenu>(), "Content/BattlePass");
        ASSERT_EQ(TopWindow(), "BattlePassWindow");
    }
    // For level 0 on premium this gives "Content/Panel/List/Rows/Level 0/Premium/Item". Callers
    // append a child such as "/Lock" or "/Got" to reach the marks on the reward.
    static std::string Reward(int level, bool premium) {
        return "Content/Panel/List/Rows/Level " + std::to_string(level) +
               (premium ? "/Premium/Item" : "/Common/Item");
    }
    // The pass window has to be open and have a row for the level, since the component is
    // dereferenced unchecked.
    static BattlePassItemUI& Item(int level, bool premium) {
        return *At(Pass(), Reward(level, premium)).GetComponent<BattlePassItemUI>();
    }
};

TEST_F(BattlePassWindowTest, TheFirstLevelIsTakenAtOnceAndExperienceIsBoughtForCoins) {
    OpenMenu();
    const auto& menu = Window<MainMenu>();
    // The menu counts levels from 1 while the rows count from 0, so a new player at level 0 reads
    // as 1.
    EXPECT_EQ(Text(menu, "Content/BattlePass/Level"), "1<color=#8A8A8A>/30</color>");
    EXPECT_EQ(Text(menu, "Content/BattlePass/Season"), "Season 1");
    OpenPass();
    EXPECT_EQ(Pass().rows().size(), BattlePassManager::Instance().Levels().size());
    // March has 31 days, and 31 - 14 gives 17.
    EXPECT_EQ(Text(Pass(), "Content/Panel/DaysLeft"), "17 days left") << "14 March";
    EXPECT_TRUE(Item(0, false).isAvailable());
    EXPECT_FALSE(Item(0, true).isAvailable()) << "premium not bought";
    EXPECT_FALSE(Item(1, false).isAvailable());
    EXPECT_TRUE(Shown(Pass(), Reward(0, true) + "/Lock"));

    const int coins = Currency::Balance();
    Tap(Pass(), Reward(0, false));
    ClaimPopups();
    // The second tap on a reward already taken must add nothing: the balance below has grown by
    // one reward only.
    Tap(Pass(), Reward(0, false));
    EXPECT_EQ(Currency::Balance(), coins + BattlePassItems::Instance()->Items()[0].common.count);
    EXPECT_TRUE(Shown(Pass(), Reward(0, false) + "/Got"));

    Tap(Pass(), "Content/Panel/BuyExp");
    EXPECT_EQ(Experience::Points(), zr_GameData::Instance()->BattlePassExpForBuy);
    // The 300 is the level 0 reward taken above, so the rest of the change is the price of the
    // experience.
    EXPECT_EQ(Currency::Balance(), coins + 300 - zr_GameData::Instance()->BattlePassExpPrice);
    EXPECT_EQ(Text(Pass(), "Content/Panel/List/Rows/Level 1/CurrentText"), "500/2000");
    EXPECT_EQ(Text(menu, "Content/BattlePass/Exp"), "500/2000");
    // 500 of the 2000 points for level 1 fill a quarter of the bar.
    EXPECT_FLOAT_EQ(At(menu, "Content/BattlePass/Bar").GetComponent<Slider>()->value(), 0.25f);

    // Too little for another purchase, so the tap must leave the experience at 500.
    Currency::SetBalance(100);
    Tap(Pass(), "Content/Panel/BuyExp");
    EXPECT_EQ(TopWindow(), "BankWindow") << "too few coins: the bank";
    EXPECT_EQ(Experience::Points(), 500);
}

TEST_F(BattlePassWindowTest, ThePremiumTrackIsBoughtThroughItsOffer) {
    OpenMenu();
    OpenPass();
    Tap(Pass(), "Content/Panel/Activate");
    ASSERT_EQ(TopWindow(), "BattlePassOfferWindow");
    auto& offer = Window<BattlePassOfferWindow>();
    EXPECT_EQ(offer.items().size(), BattlePassItems::Instance()->GetPremiumItems().size());
    EXPECT_EQ(Text(offer, "Content/Panel/Buy/Price"), "4.99USD");
    EXPECT_EQ(Text(offer, "Content/Panel/Title"), "Premium pass");

    Tap(offer, "Content/Panel/Buy");  // the store answers in the next frame
    EXPECT_TRUE(PurchaseData::IsBattlePassPremium());
    EXPECT_EQ(TopWindow(), "BattlePassWindow") << "the offer closes once bought";
    EXPECT_FALSE(Shown(Pass(), "Content/Panel/Activate"));
    // Buying the track opens the level 0 reward at once, with no experience earned.
    EXPECT_TRUE(Item(0, true).isAvailable());
    // Read after the purchase, so the difference below is the premium reward alone.
    const int coins = Currency::Balance();
    Tap(Pass(), Reward(0, true));
    EXPECT_EQ(Currency::Balance(), coins + BattlePassItems::Instance()->Items()[0].premium.count);
}

TEST_F(BattlePassWindowTest, TheMainMenuOffersWhatLastSeasonLeftUntilItIsBought) {
    // February was the first month: March is season 2, and season 1 left all but two rewards.
    Prefs::SetInt(BattlePassManager::MonthBattlePassStartKey, 2);
    // Saved under season 1, the one before the current season: it marks two rewards as taken, and
    // the offer is made of the others.
    Prefs::SetString("Common/ReceivedItems/1", "0;1;");
    OpenMenu();
    const auto& menu = Window<MainMenu>();
    ASSERT_TRUE(Shown(menu, "Content/BattlePassOffer"));
    EXPECT_EQ(Text(menu, "Content/BattlePassOffer/Season"), "Season 1");
    EXPECT_EQ(Text(menu, "Content/BattlePassOffer/Price/Text"), "2.99USD");
    EXPECT_EQ(Text(menu, "Content/BattlePass/Season"), "Season 2");

    Tap(menu, "Content/BattlePassOffer");
    ASSERT_EQ(TopWindow(), "BattlePassOfferWindow");
    // A reference to the manager's own list, which the purchase may change, so its size and its
    // coins are worked out before the tap on Buy.
    const auto& bundle = BattlePassManager::Instance().PreviousSeasonNotReceivedItems;
    EXPECT_EQ(Window<BattlePassOfferWindow>().items().size(), bundle.size());
    const int coins = Currency::Balance();
    int bundleCoins = 0;
    for (const RewardItem& item : bundle)
        if (item.type == ItemType::Coins) bundleCoins += item.count;
    Tap(Window<BattlePassOfferWindow>(), "Content/Panel/Buy");
    ClaimPopups();
    EXPECT_EQ(TopWindow(), "MainMenu");
    EXPECT_GE(Currency::Balance(), coins + bundleCoins) << "spare parts may add coins";
    EXPECT_FALSE(Shown(menu, "Content/BattlePassOffer"));
    // The finished season's record goes once its leftovers are delivered, along with the offer in
    // the menu.
    EXPECT_FALSE(Prefs::HasKey("Common/ReceivedItems/1"));
}

}  // namespace
}  // namespace zr::test
