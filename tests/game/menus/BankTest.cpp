/*
 * Checks that a purchase or free offer in the bank reaches the coin balance once and that
 * purchases switch advertising off, both with the ordinary store and in the GamePush build.
 * Purchases arrive in several ways: by a tap on a product, from a transaction left unfinished
 * before the start, or through the GamePush adapter. A test for GamePush sets the store in the
 * shared GameSettings before it opens the menu and the bank. Balances are compared with one read
 * just before the step, so no test depends on the starting coins.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/GamePushSdk.h"
#include "engine/platform/IAPButton.h"
#include "engine/platform/InAppPurchasing.h"
#include "engine/prefs/Prefs.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/menus/BankWindow.h"
#include "game/menus/MainMenu.h"
#include "game/profile/Currency.h"
#include "game/profile/GamePushPurchaseAdapter.h"
#include "game/profile/PurchaseData.h"
#include "game/profile/Purchaser.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

class BankTest : public MenuTest {
protected:
    static BankWindow& Bank() { return Window<BankWindow>(); }
    // Needs the menu to be open already, and lets three ticks pass before the window is read.
    void OpenBank() {
        BankWindow::TryShow();
        Tick(3);
    }
};

TEST_F(BankTest, ShowsTheStorePricesAndThePacksCoins) {
    OpenMenu();
    OpenBank();
    EXPECT_EQ(Text(Bank(), "Content/Panel/Featured/Price/Text"), "0.99USD");
    // Taken from the game data, so the pack's size can change without touching the test.
    EXPECT_EQ(Text(Bank(), "Content/Panel/Featured/Count"),
              std::to_string(zr_GameData::Instance()->Products[0].count));
    EXPECT_EQ(Text(Bank(), "Content/Panel/RemoveAds/Price/Text"), "2.99USD");
    EXPECT_TRUE(Shown(Bank(), "Content/Panel/RemoveAds/Title")) << "named, without a count";
}

TEST_F(BankTest, ACoinPackSwitchesAdvertisingOffAndHidesTheNoAdsProduct) {
    OpenMenu();
    OpenBank();
    const int before = Currency::Balance();
    Tap(Bank(), "Content/Panel/Featured");
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->Products[0].count);
    // The menu under the bank shows the balance too and has to follow it while the bank is still
    // open.
    EXPECT_EQ(Text(Window<MainMenu>(), "Content/Currency/Count"), std::to_string(Currency::Balance()));
    EXPECT_FALSE(Shown(Bank(), "Content/Panel/RemoveAds"));
    EXPECT_TRUE(Shown(Bank(), "Content/Panel/AllMissions"));
}

// The start-up only notes that something is to be restored; the menu then applies it, confirms it
// to the store and clears the note. The restore asked for once the bank is open must find nothing
// left to pay.
TEST_F(BankTest, APurchaseFromTheStartUpIsAppliedOnceByTheMenuAndNotAgainByTheBank) {
    // Has to be waiting in the store before the Purchaser is created, as it is found during the
    // Purchaser's first ticks.
    InAppPurchasing::Instance().AddUnfinishedTransaction("gold_large");
    ASSERT_TRUE(engine->scenes().LoadSceneNow("First"));
    GameObject::Create("Purchaser")->AddComponent<Purchaser>();
    Tick(2);
    ASSERT_TRUE(Purchaser::IsNeedRestore());
    // Read after the start-up has noted the purchase and before the menu opens, so the 40000 coins
    // are the menu's doing.
    const int before = Currency::Balance();
    OpenMenu();
    EXPECT_FALSE(Purchaser::IsNeedRestore());
    EXPECT_TRUE(PurchaseData::Instance().IsNoAdsBought());
    EXPECT_EQ(Currency::Balance(), before + 40000);
    EXPECT_FALSE(InAppPurchasing::Instance().IsUnconfirmed("gold_large"));
    OpenBank();
    InAppPurchasing::Instance().RestoreTransactions();
    Tick(2);
    EXPECT_EQ(Currency::Balance(), before + 40000);
}

// The button stays usable after the claim: two taps give one payment but two opened links, and
// only its caption changes.
TEST_F(BankTest, TheFreeOfferPaysOnceAndOpensItsLinkEveryTime) {
    OpenMenu();
    OpenBank();
    const int before = Currency::Balance();
    EXPECT_EQ(Text(Bank(), "Content/Panel/FreeOffer/Button/Text"),
              LocalizationController::Get("ui.free.button"));
    Tap(Bank(), "Content/Panel/FreeOffer/Button");
    Tap(Bank(), "Content/Panel/FreeOffer/Button");
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->CoinsForFreeOffer);
    EXPECT_EQ(Application::openedUrls().size(), 2u);
    EXPECT_EQ(Application::openedUrls().back(), ConfigWeb::Data().FreeOfferLinks.Youtube);
    EXPECT_EQ(Text(Bank(), "Content/Panel/FreeOffer/Button/Text"),
              LocalizationController::Get("ui.claimed.button"));
}

// The web page's stand-in answers the adapter's purchases; a build without a page buys nothing.
TEST_F(BankTest, TheGamePushPagePaysForWhatTheAdapterBuys) {
    // Set before the menu and the bank open, so both are built for this store.
    GameSettings::Instance()->Store = Store::GamePush;
    OpenMenu();
    OpenBank();
    GamePushPurchaseAdapter& adapter = GamePushPurchaseAdapter::Instance();
    const int before = Currency::Balance();
    adapter.ProcessPurchase("gold_small");
    Tick(2);
    EXPECT_EQ(Currency::Balance(), before) << "no page, no store";

    std::vector<std::string> calls;
    // The script only records what the page is asked for. The answers are given by hand through
    // PurchaseResult, whose second argument is the reason when it fails and the product when it
    // succeeds.
    GamePushSdk::SetPageScript([&](const std::string& function) { calls.push_back(function); });
    adapter.ProcessPurchase("gold_small");
    EXPECT_EQ(calls, std::vector<std::string>{"Purchase:gold_small"});
    GamePushSdk::PurchaseResult(false, "closed by the player");
    EXPECT_EQ(Currency::Balance(), before) << "a purchase the page did not pay for changes nothing";
    // The refusal used up the earlier request, so the product has to be asked for again before a
    // success can count.
    adapter.ProcessPurchase("gold_small");
    GamePushSdk::PurchaseResult(true, "gold_small");
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->Products[0].count);
    // With no request open, the same success must not pay a second time.
    GamePushSdk::PurchaseResult(true, "gold_small");
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->Products[0].count)
        << "one answer per purchase";
}

}  // namespace
}  // namespace zr::test

namespace zr::test {
namespace {

// Raises the adapter's success event directly, so no page script is needed and only the game's
// response to a paid purchase is tested.
TEST_F(BankTest, TheGamePushBuildBuysThroughItsAdapter) {
    GameSettings::Instance()->Store = Store::GamePush;
    OpenMenu();
    OpenBank();
    // The first pack joins the others in the portal build.
    EXPECT_FALSE(At(Bank(), "Content/Panel/Packs/Featured").GetComponent<IAPButton>()->enabled());
    const int before = Currency::Balance();
    GamePushPurchaseAdapter::Instance().PurchaseSucceseed.Raise("gold_small");
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->Products[0].count);
    EXPECT_FALSE(Shown(Bank(), "Content/Panel/RemoveAds")) << "every purchase switches advertising off";
    EXPECT_FALSE(Shown(Bank(), "Content/Panel/FreeOffer")) << "no free offer on the portal";
}

}  // namespace
}  // namespace zr::test
