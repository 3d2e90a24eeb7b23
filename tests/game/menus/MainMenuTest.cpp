/*
 * Drives the main menu by tapping buttons by their path, then checks which window is on top, what
 * is shown and what the player owns. Conditions the menu has to react to, such as having no armour
 * or a list of other games, are set before OpenMenu(). Whether a video counts as watched is chosen
 * through `ads` before the tap. Rewards that arrive as popups have to be claimed before the menu
 * is on top again.
 */
#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/backend/NewsLoadHelper.h"
#include "game/backend/Settings.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameOptions.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/menus/ArsenalWindow.h"
#include "game/menus/BankWindow.h"
#include "game/menus/BattlePassOfferWindow.h"
#include "game/menus/BattlePassWindow.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/DailyTasksWindow.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MissionMapWindow.h"
#include "game/menus/MissionWindow.h"
#include "game/menus/MultiplayerWindow.h"
#include "game/menus/OfferWindow.h"
#include "game/menus/OptionsWindow.h"
#include "game/menus/OurGamesPopup.h"
#include "game/menus/RateWindow.h"
#include "game/profile/Currency.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/RewardManager.h"
#include "game/ui/ConfirmWindow.h"
#include "game/ui/RewardPopup.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

TEST_F(MenuTest, TheMenuSceneBuildsEveryWindowAndOpensTheMainMenu) {
    // Created before the scene loads, so that messages logged while the windows are being built
    // are caught as well.
    LogCapture log;
    OpenMenu();
    EXPECT_FALSE(log.Contains("not registered")) << "every window the menu opens exists";
    EXPECT_EQ(TopWindow(), "MainMenu");
    WindowManager& windows = Windows();
    // A lookup that finds no window makes the whole chain false; the failure does not say which
    // window it was.
    EXPECT_TRUE(windows.GetWindowByType<ArsenalWindow>() && windows.GetWindowByType<BankWindow>() &&
                windows.GetWindowByType<OptionsWindow>() && windows.GetWindowByType<MultiplayerWindow>() &&
                windows.GetWindowByType<MissionMapWindow>() && windows.GetWindowByType<MissionWindow>() &&
                windows.GetWindowByType<DailyRewardWindow>() && windows.GetWindowByType<OfferWindow>() &&
                windows.GetWindowByType<OurGamesPopup>() && windows.GetWindowByType<RateWindow>() &&
                windows.GetWindowByType<RewardPopup>() && windows.GetWindowByType<BattlePassWindow>() &&
                windows.GetWindowByType<BattlePassOfferWindow>() &&
                windows.GetWindowByType<DailyTasksWindow>());
    const auto& menu = Window<MainMenu>();
    EXPECT_FALSE(Shown(menu, "Content/BattlePassOffer")) << "no season before the first";
    EXPECT_EQ(Text(menu, "Content/Currency/Count"), std::to_string(Currency::Balance()));
    EXPECT_EQ(Text(menu, "Content/FreeCoins/CoinsForAd"), Format("+{0}", zr_GameData::Instance()->CoinsForAdvert));
    // The windows are made after the icons and the music are up, so they find them.
    EXPECT_EQ(At(menu, "Content/DailyRewards/Body/Slot/Icon").GetComponent<Image>()->sprite(), "Icons/Coins");
    EXPECT_FLOAT_EQ(At(Window<OptionsWindow>(), "Content/Panel/Music/Slider").GetComponent<Slider>()->value(),
                    GameOptions::BackgroundVolume());
    for (const char* button :
         {"Battle", "Missions", "Arsenal", "Offers", "DailyRewards", "BattlePass", "DailyTasks"}) {
        Tap(menu, std::string("Content/") + button);
        EXPECT_NE(TopWindow(), "MainMenu") << button << " opens its window";
        // The window is hidden and a tick run before the next tap. Otherwise the window left open
        // would satisfy the check for the next button even if that button did nothing.
        Windows().TopWindow()->Hide();
        Tick();
    }
}

TEST_F(MenuTest, TheBackKeyOnTheMainMenuAsksBeforeQuitting) {
    OpenMenu();
    PressBack();
    ASSERT_EQ(TopWindow(), "ConfirmWindow");
    EXPECT_TRUE(Shown(Window<MainMenu>(), "Content/Arsenal")) << "the question leaves the menu visible";
    Tap(Window<ConfirmWindow>(), "Content/Panel/No");
    EXPECT_EQ(TopWindow(), "MainMenu");
    EXPECT_FALSE(Application::isQuitRequested());
    // Asked a second time after the No, which shows that the refusal neither quits nor keeps the
    // question from coming back.
    PressBack();
    Tap(Window<ConfirmWindow>(), "Content/Panel/Yes");
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(MenuTest, ConsumablesForAnAdvertAreOfferedOnlyWhenRunOutAndOnlyPaidWhenWatched) {
    // Adding the negative of the present count brings the armour to zero whatever a new player
    // starts with.
    InventorySystem::Instance().AddArmorItem(-InventorySystem::Instance().ArmorItemsCount());
    OpenMenu();
    auto& menu = Window<MainMenu>();
    EXPECT_TRUE(Shown(menu, "Content/AddArmor"));
    EXPECT_FALSE(Shown(menu, "Content/AddMGL")) << "a new player has launcher items";

    // The unwatched video has to come first: a watched one fills the armour and takes the button
    // away.
    ads->watched = false;
    Tap(menu, "Content/AddArmor");
    EXPECT_EQ(InventorySystem::Instance().ArmorItemsCount(), 0) << "a video not watched pays nothing";
    ads->watched = true;
    Tap(menu, "Content/AddArmor");
    EXPECT_EQ(InventorySystem::Instance().ArmorItemsCount(), zr_GameData::Instance()->ArmorItemsForAdvert);
    EXPECT_FALSE(Shown(menu, "Content/AddArmor"));
    // `analytics` holds the recorded event names, so the search checks that the event was sent at
    // some point, not when or how often.
    EXPECT_NE(std::find(analytics.begin(), analytics.end(), "GetAdsArmor"), analytics.end());
}

TEST_F(MenuTest, CoinsForAnAdvertStopAfterTheLimitOfViews) {
    OpenMenu();
    auto& menu = Window<MainMenu>();
    const int before = Currency::Balance();
    // The loop taps exactly as often as the game data allows. The assertion inside fails if the
    // button goes too early, the check after the loop if it stays too long.
    const int limit = zr_GameData::Instance()->LimitAdvertShowingInMainMenu;
    for (int i = 0; i < limit; ++i) {
        ASSERT_TRUE(Shown(menu, "Content/FreeCoins"));
        Tap(menu, "Content/FreeCoins");
        // Claimed within the loop, so that no popup is left waiting when the next round begins and
        // the balance is compared once everything has been collected.
        ClaimPopups();
    }
    EXPECT_EQ(Currency::Balance(), before + limit * zr_GameData::Instance()->CoinsForAdvert);
    EXPECT_FALSE(Shown(menu, "Content/FreeCoins"));
}

}  // namespace
}  // namespace zr::test

namespace zr::test {
namespace {

TEST_F(MenuTest, OtherGamesAreListedByTheirShortNamesWithTheirStorePages) {
    // The list of games, the news storage and the store are all in place before the menu loads and
    // the popup is opened.
    ConfigWeb::Data().OurGames = {"zombie_rush", "tank_arena"};
    NewsLoadHelper::NewsStorage().InitOffline(nullptr);
    Settings::SetMyStore(Store::GooglePlay);  // as start-up leaves it
    OpenMenu();
    Tap(Window<MainMenu>(), "Content/OurGames");
    auto& popup = Window<OurGamesPopup>();
    ASSERT_EQ(popup.games().size(), 2u);
    EXPECT_NE(std::find(analytics.begin(), analytics.end(), "OurGamesOpen"), analytics.end());
    // The items are keyed by the short name from the configuration; at() throws if the name is
    // absent, which fails the test.
    const auto& zombies = popup.games().at("zombie_rush");
    EXPECT_EQ(Text(*zombies, "Name"), LocalizationController::Get("game.zombie_rush.name"));
    EXPECT_TRUE(zombies->url().starts_with("https://"));
    Tap(*zombies, "Open");
    // Compared with the item's own address, so the test does not repeat how a store page is put
    // together.
    EXPECT_EQ(Application::openedUrls().back(), zombies->url());
}

}  // namespace
}  // namespace zr::test

namespace zr::test {
namespace {

TEST_F(MenuTest, GrantsShowOneAfterAnotherTheSparePartsCoinsLast) {
    OpenMenu();
    InventorySystem::Instance().AddWeapon(7);
    InventorySystem::Instance().AddWeaponParts(7, 35);  // 10 more fit
    // Of the 30 parts 10 still fit, so the popup shows +10 and the other 20 become coins at
    // CoinsForWeaponParts apiece. Those coins come after the armour, although the parts they stem
    // from were first in the list.
    RewardManager::Instance().AddRewardsToUser({{ItemType::WeaponPart, 7, 30}, {ItemType::Armor, 0, 2}});
    Tick();
    std::vector<std::string> shown;
    // Three popups are expected. The limit of five stops a popup that will not close from looping
    // forever, yet leaves room for a fourth to be recorded and fail the comparison.
    for (int i = 0; i < 5 && TopWindow() == "RewardPopup"; ++i) {
        const auto& popup = Window<RewardPopup>();
        shown.push_back(At(popup, "Content/Panel/Reward/Icon").GetComponent<Image>()->sprite() + " " +
                        Text(popup, "Content/Panel/Reward/Count"));
        Tap(popup, "Content/Panel/Claim");
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Icons/Weapons/Weapon_7 +10", "Icons/Armor +2",
                                               Format("Icons/Coins +{0}", 20 * zr_GameData::Instance()->CoinsForWeaponParts)}));
    EXPECT_EQ(TopWindow(), "MainMenu");
}

}  // namespace
}  // namespace zr::test
