/*
 * Checks three portal ad adapters by playing the web page's part. A page script records the
 * functions an SDK asks the page to run, and the test then calls the SDK's callback entry points
 * as the page would. The adapters turn those answers into the caller's callbacks, which the
 * fixture counts. The rule behind all the tests is that each request ends exactly once, whether
 * the page answers twice, answers oddly or is not there at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/LogCapture.h"
#include "engine/platform/GameDistribution.h"
#include "engine/platform/GamePushSdk.h"
#include "engine/platform/ZintoPortalSdk.h"
#include "game/services/AzerionAdsAdapter.h"
#include "game/services/GamePushAdsAdapter.h"
#include "game/services/ZintoAdsAdapter.h"
#include "game/ui/GlobalMessage.h"
#include "tests/game/services/AdsTestSupport.h"

namespace zr {
namespace {

class PortalAdaptersTest : public test::AdsTest {
protected:
    // Names of the page functions in call order. They are only recorded, so nothing is answered
    // until the test does it.
    std::vector<std::string> pageCalls;
    int continued = 0, rewarded = 0, failed = 0;

    // The script captures the fixture, so it must not be called after the test has ended.
    PortalPageScript Page() {
        return [this](const std::string& function) { pageCalls.push_back(function); };
    }
    IAdsAdapter::Callback Continue() {
        return [this] { ++continued; };
    }
    IAdsAdapter::Callback Reward() {
        return [this] { ++rewarded; };
    }
    IAdsAdapter::Callback Fail() {
        return [this] { ++failed; };
    }
};

TEST_F(PortalAdaptersTest, ZintoInterstitialsContinueOnceWhateverThePageAnswers) {
    ZintoPortalSdk::SetPageScript(Page());
    ZintoAdsAdapter adapter;
    // The values 1 to 4 and one outside that range. Each is sent twice, and the repeat must find
    // no waiting callback: five requests give five continues, not ten.
    for (int answer : {1, 2, 3, 4, 9}) {
        adapter.ShowInterstitial(Continue());
        EXPECT_EQ(pageCalls.back(), "ShowInter");
        ZintoPortalSdk::ShowInter_Callback(answer);
        ZintoPortalSdk::ShowInter_Callback(answer);
    }
    EXPECT_EQ(continued, 5);
}

TEST_F(PortalAdaptersTest, ZintoRewardsOnlyACompletedView) {
    ZintoPortalSdk::SetPageScript(Page());
    ZintoAdsAdapter adapter;
    LogCapture log;
    for (int answer : {1, 2, 3, 4, 0}) {
        adapter.ShowRewarded(Reward(), Fail());
        ZintoPortalSdk::ShowReward_Callback(answer);
    }
    // Of the five answers a single one pays. The other four, including the 0, go to the failure
    // callback.
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(failed, 4) << "a number outside the outcomes must not leave the caller waiting";
    // Only the number outside the outcomes is an error; a refused or broken-off view is a normal
    // result.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

TEST_F(PortalAdaptersTest, WithoutAPageEveryPortalAnswersAtOnce) {
    ZintoAdsAdapter zinto;
    AzerionAdsAdapter azerion;
    GamePushAdsAdapter gamePush;
    azerion.Init({});
    // No page script is set in this test. Each adapter must then answer inside the call, an
    // interstitial by continuing and a rewarded ad by failing, so three adapters give three of
    // each.
    for (IAdsAdapter* adapter : std::vector<IAdsAdapter*>{&zinto, &azerion, &gamePush}) {
        adapter->ShowInterstitial(Continue());
        adapter->ShowRewarded(Reward(), Fail());
    }
    EXPECT_EQ(continued, 3);
    EXPECT_EQ(rewarded, 0);
    EXPECT_EQ(failed, 3);
}

TEST_F(PortalAdaptersTest, AzerionReportsAFailureToThePlayerAndEachRequestEndsOnce) {
    GameDistribution& sdk = GameDistribution::Instance();
    sdk.SetPageScript(Page());
    AzerionAdsAdapter adapter;
    adapter.Init({});
    // Init already asks for a preload, which is why the first show request is found at index 1
    // below.
    EXPECT_EQ(pageCalls, std::vector<std::string>{"PreloadRewardedAd"});

    adapter.ShowRewarded(Reward(), Fail());
    EXPECT_EQ(pageCalls.at(1), "ShowRewardedAd");
    sdk.RewardedVideoFailure();
    EXPECT_EQ(failed, 1);
    // The failure also brings up the message for the player, besides running the callback.
    ASSERT_NE(GlobalMessage::Instance(), nullptr);

    adapter.ShowRewarded(Reward(), Fail());
    // This reward belongs to the second request. The total of one shows that the first request's
    // callback was dropped when it failed.
    sdk.RewardGame();
    EXPECT_EQ(rewarded, 1) << "the failed request's reward must not be paid";
    EXPECT_EQ(failed, 1);

    adapter.ShowInterstitial(Continue());
    EXPECT_EQ(pageCalls.back(), "ShowAd");
    EXPECT_EQ(continued, 0);
    // Resuming the game is what ends an interstitial. The second call finds nothing waiting, so
    // the count stays at one.
    sdk.ResumeGame();
    sdk.ResumeGame();
    EXPECT_EQ(continued, 1);
}

TEST_F(PortalAdaptersTest, GamePushMutesTheGameWhileItsAdPlays) {
    GamePushSdk::SetPageScript(Page());
    // Starts from full volume, so that the drop to zero can only come from the adapter.
    AudioListener::SetVolume(1.0f);
    GamePushAdsAdapter adapter;
    adapter.ShowRewarded(Reward(), Fail());
    EXPECT_EQ(pageCalls.back(), "ShowRewarded");
    EXPECT_EQ(AudioListener::volume(), 0.0f);
    // The reward arrives before the close. Together they must pay once and bring the sound back.
    GamePushSdk::RewardedReward();
    GamePushSdk::RewardedClose(true);
    EXPECT_EQ(rewarded, 1);
    EXPECT_GT(AudioListener::volume(), 0.0f);

    adapter.ShowRewarded(Reward(), Fail());
    // A close with no reward before it counts as a failure.
    GamePushSdk::RewardedClose(false);
    EXPECT_EQ(failed, 1);

    adapter.ShowInterstitial(Continue());
    adapter.ShowInterstitial(Continue());  // the first, unanswered, is closed first
    // This one comes from the request that was pushed out; the second is still open until the page
    // closes it.
    EXPECT_EQ(continued, 1);
    GamePushSdk::FullscreenClose(true);
    EXPECT_EQ(continued, 2);
}

}  // namespace
}  // namespace zr
