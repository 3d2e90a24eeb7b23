/*
 * Claims daily rewards through the menu's button and the window's day tiles, and checks the
 * balance, the tiles and the button afterwards. The shared DailyRewardManager remembers what was
 * given, so closing and reopening the window must not make a day claimable again. Time moves only
 * when a test advances the clock, and the window is closed before that and opened again after it.
 */
#include <gtest/gtest.h>

#include "game/match/zr_GameData.h"
#include "game/menus/DailyRewardItemUI.h"
#include "game/menus/DailyRewardWindow.h"
#include "game/menus/MainMenu.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyRewardManager.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

class DailyRewardWindowTest : public MenuTest {
protected:
    static DailyRewardWindow& Daily() { return Window<DailyRewardWindow>(); }
    // A failed ASSERT here ends only this helper and not the test that called it.
    void OpenDaily() {
        Tap(Window<MainMenu>(), "Content/DailyRewards");
        ASSERT_EQ(TopWindow(), "DailyRewardWindow");
    }
    void CloseDaily() { Tap(Daily(), "Content/Panel/Close"); }
    // Days count from 0 here but from 1 in the element paths, so Claimable(0) speaks of the tile
    // "Day1".
    static bool Claimable(int day) { return Daily().days()[day]->isCanGive(); }
};

TEST_F(DailyRewardWindowTest, OnlyTheDueDayCanBeClaimedAndOnlyOnce) {
    OpenMenu();
    OpenDaily();
    EXPECT_TRUE(Claimable(0));
    for (int day = 1; day < 7; ++day) EXPECT_FALSE(Claimable(day)) << day;
    EXPECT_EQ(Text(Daily(), "Content/Panel/Day2/Count"), std::to_string(zr_GameData::Instance()->dailyRewards[1].count));

    const int before = Currency::Balance();
    // The second tap, and the third after reopening, must pay nothing: the balance below allows
    // for one reward only.
    Tap(Daily(), "Content/Panel/Day1");
    Tap(Daily(), "Content/Panel/Day1");
    EXPECT_TRUE(Daily().days()[0]->isGiven());
    CloseDaily();
    OpenDaily();  // shown again: still one claim
    Tap(Daily(), "Content/Panel/Day1");
    EXPECT_EQ(Currency::Balance(), before + zr_GameData::Instance()->dailyRewards[0].count);
    EXPECT_FALSE(Claimable(1)) << "day 2 waits 24 hours";
    EXPECT_TRUE(At(Window<MainMenu>(), "Content/DailyRewards/Body/Collected").activeSelf()) << "the menu button's tick";

    CloseDaily();
    // One second past the full day, so the test does not hang on what happens at exactly 24 hours.
    Clock::Advance(TimeSpan::FromHours(24) + TimeSpan::FromSeconds(1));
    OpenDaily();
    EXPECT_TRUE(Claimable(1));
    Tap(Daily(), "Content/Panel/Day2");
    // Zero-based as well: 1 stands for the second day.
    EXPECT_EQ(DailyRewardManager::Instance().DayNumberRewardGiven(), 1);
}

// Every round opens the window through the menu button, so the button has to last until the
// seventh claim. The clock moves on once more after that claim, and the button must still be gone.
TEST_F(DailyRewardWindowTest, TheMenuButtonIsGoneOnceTheWholeCycleIsClaimed) {
    OpenMenu();
    for (int day = 0; day < 7; ++day) {
        OpenDaily();
        Tap(Daily(), "Content/Panel/Day" + std::to_string(day + 1));
        CloseDaily();
        Clock::Advance(TimeSpan::FromHours(24) + TimeSpan::FromSeconds(1));
    }
    ASSERT_TRUE(DailyRewardManager::Instance().IsAllRewardGiven());
    EXPECT_FALSE(At(Window<MainMenu>(), "Content/DailyRewards").activeInHierarchy()) << "no empty tile left";
}

}  // namespace
}  // namespace zr::test
