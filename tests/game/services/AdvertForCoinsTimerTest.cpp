/*
 * Checks the pause in the offer of coins for watching an advert. With a limit of 2 and a time-out
 * of 120 seconds, the second AdvertWasShowing closes the offer, and it opens again when the time
 * runs out or when the player enters the menu after a finished match. The fixture counts
 * OnEndWaiting in "ended", which shows that one wait ends exactly once.
 */
#include <gtest/gtest.h>

#include "game/match/zr_GameData.h"
#include "game/services/AdvertForCoinsTimer.h"
#include "tests/game/services/AdsTestSupport.h"

namespace zr {
namespace {

class AdvertForCoinsTimerTest : public test::AdsTest {
protected:
    int ended = 0;
    void SetUp() override {
        AdsTest::SetUp();
        auto data = std::make_shared<zr_GameData>();
        data->LimitAdvertShowingInMainMenu = 2;
        zr_GameData::SetInstance(data);
        AdsOptions().RewardTimeOut = 120;
        AdvertForCoinsTimer::Instance().OnEndWaiting.Subscribe([this] { ++ended; });
    }
    static AdvertForCoinsTimer& Timer() { return AdvertForCoinsTimer::Instance(); }
};

TEST_F(AdvertForCoinsTimerTest, TheOfferHidesAfterTheLimitAndReturnsAfterTheTimeOut) {
    EXPECT_TRUE(Timer().IsCanShowCoinsAdvert());
    Timer().AdvertWasShowing();
    EXPECT_TRUE(Timer().IsCanShowCoinsAdvert());
    Timer().AdvertWasShowing();
    EXPECT_FALSE(Timer().IsCanShowCoinsAdvert());
    // The wait lasts 120 seconds: 119 leave it running, and 1.5 more make 120.5 and end it. Ending
    // it also sets the watched count back to 0, so the limit applies afresh.
    Run(119.0f, 0.25f);
    EXPECT_FALSE(Timer().IsCanShowCoinsAdvert());
    EXPECT_EQ(ended, 0);
    Run(1.5f, 0.25f);
    EXPECT_TRUE(Timer().IsCanShowCoinsAdvert());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Timer().WatchedAdsCount(), 0);
    EXPECT_FALSE(Timer().IsWaiting());
}

TEST_F(AdvertForCoinsTimerTest, ComingBackFromAFinishedMatchEndsTheWaitAtOnce) {
    Timer().AdvertWasShowing();
    Timer().AdvertWasShowing();
    ASSERT_FALSE(Timer().IsCanShowCoinsAdvert());
    Timer().EnterToMenu();
    EXPECT_FALSE(Timer().IsCanShowCoinsAdvert()) << "no match was played";
    // It takes both calls in this order: MatchFinished notes the match, and EnterToMenu then uses
    // it to end the wait.
    Timer().MatchFinished();
    Timer().EnterToMenu();
    EXPECT_TRUE(Timer().IsCanShowCoinsAdvert());
    EXPECT_EQ(ended, 1);
    // 130 seconds go past the original 120, so a countdown left running would raise "ended" to 2.
    Run(130.0f, 0.25f);
    EXPECT_EQ(ended, 1) << "the stopped wait does not end again";
}

TEST_F(AdvertForCoinsTimerTest, AFinishedMatchEndsOnlyTheWaitThatFollowsIt) {
    // Back from a match with the offer open: the match is spent on nothing.
    Timer().MatchFinished();
    // The match is already noted when this wait begins, and starting a wait has to make that note
    // worthless. Otherwise the menu entry below would reopen the offer at once.
    Timer().AdvertWasShowing();
    Timer().AdvertWasShowing();
    Timer().EnterToMenu();
    EXPECT_FALSE(Timer().IsCanShowCoinsAdvert()) << "the match came before the wait";
    Timer().MatchFinished();
    Timer().EnterToMenu();
    ASSERT_TRUE(Timer().IsCanShowCoinsAdvert());
    // The same match does not end the next wait too.
    Timer().AdvertWasShowing();
    Timer().AdvertWasShowing();
    Timer().EnterToMenu();
    EXPECT_FALSE(Timer().IsCanShowCoinsAdvert());
}

TEST_F(AdvertForCoinsTimerTest, EnteringTheMenuWithoutAResultStartsOneWait) {
    // No advert was watched and no match finished, yet this entry closes the offer and starts a
    // wait.
    Timer().EnterToMenu();
    EXPECT_FALSE(Timer().IsCanShowCoinsAdvert());
    Run(60.0f, 0.25f);
    Timer().EnterToMenu();  // a second entry keeps the running wait
    // 60 and 61 seconds make 121, enough for a wait counted from the first entry. Had the second
    // entry restarted it, only 61 of the 120 seconds would have passed.
    Run(61.0f, 0.25f);
    EXPECT_TRUE(Timer().IsCanShowCoinsAdvert());
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace zr
