/*
 * Checks how AdvertisingViewer decides whether an advert is shown and what happens to the caller
 * when it is not. Interstitials pass through the place switches, the interval timer, the network
 * state and the remove-ads purchase, and the caller's callback runs in each of these cases, so the
 * game is never held up by a skipped one. Rewarded videos wait a short while for a ready network
 * and end in a reward, a failure callback or a message. The last tests let Init pick the adapter
 * from the store, while the others inject a recording one.
 */
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/ui/Label.h"
#include "game/backend/Settings.h"
#include "game/config/GameSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/services/AdvertisingViewer.h"
#include "game/services/ApplovinAdsAdapter.h"
#include "game/services/AzerionAdsAdapter.h"
#include "game/services/FakeAdAdapter.h"
#include "game/services/GamePushAdsAdapter.h"
#include "game/services/ZintoAdsAdapter.h"
#include "game/storage/DataStorage.h"
#include "game/ui/GlobalMessage.h"
#include "tests/game/services/AdsTestSupport.h"

namespace zr {
namespace {

class AdvertisingViewerTest : public test::AdsTest {
protected:
    std::shared_ptr<test::RecordingAdapter> adapter = std::make_shared<test::RecordingAdapter>();
    AdvertisingViewer& viewer = AdvertisingViewer::Instance();
    int continued = 0;

    void SetUp() override {
        AdsTest::SetUp();
        // InitAdapter puts the recording adapter in directly and so passes over the choice by
        // store that Init makes.
        viewer.InitAdapter(adapter);
        // The timer is due strictly after its creation.
        Clock::Advance(TimeSpan(1));
    }
    void RequestInterstitial(AdsCallPlace place = AdsCallPlace::BeforeBattle) {
        viewer.ShowInterstitial([this] { ++continued; }, place);
    }
    // Returns an empty string both when no message exists and when it has no label, so comparing
    // with "" means that nothing is shown to the player.
    static std::string MessageText() {
        GlobalMessage* message = GlobalMessage::Instance();
        if (!message) return {};
        auto* label = message->gameObject().GetComponentInChildren<Label>(true);
        return label ? label->text() : std::string();
    }
};

TEST_F(AdvertisingViewerTest, InterstitialsKeepTheIntervalAfterThePreviousOneEnded) {
    AdsOptions().InterTimeOut = 120;
    // Holding the answer back gives the interstitial a length, so its start and its end fall at
    // different times.
    adapter->answerInterstitialAtOnce = false;
    RequestInterstitial();
    ASSERT_EQ(adapter->interstitials, 1);
    EXPECT_EQ(continued, 0) << "the match loads only once the interstitial is over";
    Clock::Advance(TimeSpan::FromSeconds(30));
    adapter->pendingInterstitial();
    EXPECT_EQ(continued, 1);

    // Traced in seconds from the first request: it ends at 30, the second request comes at 90,
    // which is 60 after the end and too early, and the third at 151, which is 121 after the end
    // and past the 120 of InterTimeOut.
    Clock::Advance(TimeSpan::FromSeconds(60));
    RequestInterstitial(AdsCallPlace::AfterBattle);
    EXPECT_EQ(adapter->interstitials, 1);
    EXPECT_EQ(continued, 2) << "a skipped interstitial continues at once";

    Clock::Advance(TimeSpan::FromSeconds(61));
    RequestInterstitial(AdsCallPlace::Settings);
    EXPECT_EQ(adapter->interstitials, 2);
}

TEST_F(AdvertisingViewerTest, PlacesFollowTheRemoteSwitches) {
    // Each row gives the three switches, the place asked about and the answer. A place follows its
    // own switch whatever the other two say, and Undefined has no switch, so it is allowed even
    // with all three off.
    struct Case {
        bool before, after, settings;
        AdsCallPlace place;
        bool expected;
    } cases[] = {
        {false, true, true, AdsCallPlace::BeforeBattle, false},
        {true, true, true, AdsCallPlace::BeforeBattle, true},
        {true, false, true, AdsCallPlace::AfterBattle, false},
        {false, true, false, AdsCallPlace::AfterBattle, true},
        {true, true, false, AdsCallPlace::Settings, false},
        {false, false, true, AdsCallPlace::Settings, true},
        {false, false, false, AdsCallPlace::Undefined, true},
    };
    for (const auto& c : cases) {
        AdsOptions().BeforeBattle = c.before;
        AdsOptions().AfterBattle = c.after;
        AdsOptions().Settings = c.settings;
        EXPECT_EQ(AdvertisingViewer::IsNeedShow(c.place), c.expected) << static_cast<int>(c.place);
    }
    AdsOptions().BeforeBattle = false;
    // A switched-off place still runs the callback on each of the three requests; the caller
    // relies on that to go on.
    for (int i = 0; i < 3; ++i) RequestInterstitial(AdsCallPlace::BeforeBattle);
    EXPECT_EQ(adapter->interstitials, 0);
    EXPECT_EQ(continued, 3);
}

TEST_F(AdvertisingViewerTest, SkippedInterstitialsContinueAtOnceAndLeaveTheTimerAlone) {
    // The due time is taken before the skipped requests and compared after them: a skip must not
    // push the next interstitial back as a shown one does.
    const DateTime due = viewer.GetInterTimer()->NextShow();
    // Three obstacles are tried one at a time: no internet, an adapter that is not ready, and the
    // purchase. The first two are undone before the next request, so each request is skipped for
    // its own reason.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    RequestInterstitial();
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    adapter->interstitialReady = false;
    RequestInterstitial();
    adapter->interstitialReady = true;
    DataStorage::Instance().Save("removeads", 1);
    RequestInterstitial();
    EXPECT_EQ(adapter->interstitials, 0);
    EXPECT_EQ(continued, 3);
    EXPECT_EQ(viewer.GetInterTimer()->NextShow(), due);
}

TEST_F(AdvertisingViewerTest, WithoutAReadyNetworkTheErrorMessageAppearsAfterThreeChecks) {
    adapter->rewardedReady = false;
    LogCapture log;
    bool rewarded = false, failed = false;
    // The failure callback is the third argument; the second is left null here.
    viewer.ShowRewarded([&] { rewarded = true; }, nullptr, [&] { failed = true; });
    EXPECT_TRUE(log.Contains("AdvertisingViewer        WaitReady"));
    // The flag is already set while the viewer waits for a network, before the adapter has been
    // asked to show anything.
    EXPECT_TRUE(viewer.IsRewardAdvertShowing());
    // All three checks have logged their warning by 1.4 seconds, yet the failure comes only
    // between 1.4 and 1.6, so the last check is followed by one more pause before the viewer gives
    // up.
    Run(1.4f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "[AdvertisingViewer::ShowReward] no ready service"), 3);
    EXPECT_FALSE(failed);
    EXPECT_EQ(MessageText(), "");
    Run(0.2f);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(rewarded);
    EXPECT_FALSE(viewer.IsRewardAdvertShowing());
    EXPECT_EQ(MessageText(), LocalizationController::Get(AdvertisingViewer::AdsErrorMessageKey));
    EXPECT_TRUE(log.Contains("РЕКЛАМА: Готовых сервисов нет. Показываем сообщение об ошибке"));
    EXPECT_EQ(adapter->rewardeds, 0);
}

TEST_F(AdvertisingViewerTest, ANetworkReadyAtTheSecondCheckShowsTheVideo) {
    adapter->rewardedReady = false;
    int rewarded = 0;
    viewer.ShowRewarded([&] { ++rewarded; });
    Run(0.3f);
    // The first check has failed by now. Turning the network ready between two checks lets the
    // next one start the video, within 0.6 seconds of the request.
    adapter->rewardedReady = true;
    Run(0.3f);
    ASSERT_EQ(adapter->rewardeds, 1);
    EXPECT_TRUE(viewer.IsRewardAdvertShowing());
    adapter->rewardSuccess();
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(viewer.IsRewardAdvertShowing());
    // Two seconds go past the moment when the error message appears in the test above, so a
    // waiting loop that kept running after the video would be noticed.
    Run(2.0f);
    EXPECT_EQ(GlobalMessage::Instance(), nullptr);
}

TEST_F(AdvertisingViewerTest, AnUnfinishedVideoWithoutAFailureCallbackWarnsAndGivesNothing) {
    int rewarded = 0;
    LogCapture log;
    // No failure callback is given, so the viewer has to do without one: it logs the warning and
    // clears the showing flag, and the reward is not granted.
    viewer.ShowRewarded([&] { ++rewarded; });
    ASSERT_EQ(adapter->rewardeds, 1);
    adapter->rewardFail();
    EXPECT_EQ(rewarded, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Реклама была пропущена"));
    EXPECT_FALSE(viewer.IsRewardAdvertShowing());
}

TEST_F(AdvertisingViewerTest, RewardedVideosStayAfterTheRemoveAdsPurchase) {
    // The same key stops interstitials, but a rewarded video is the player's own choice and stays
    // available.
    DataStorage::Instance().Save("removeads", 1);
    viewer.ShowRewarded([] {});
    EXPECT_EQ(adapter->rewardeds, 1);
}

// Derives from AdsTest directly, so no adapter is injected and Init makes the choice itself.
class AdapterChoiceTest : public test::AdsTest {};

TEST_F(AdapterChoiceTest, TheStoreChoosesTheNetwork) {
    struct Case {
        Store store;
        const char* adapter;
    } cases[] = {
        {Store::GooglePlay, "ApplovinAdsAdapter"},
        {Store::IOS, "ApplovinAdsAdapter"},
        {Store::ZintoTry, "ZintoAdsAdapter"},
        {Store::Azerion, "AzerionAdsAdapter"},
        {Store::GamePush, "GamePushAdsAdapter"},
        {Store::Unknown, "FakeAdAdapter"},
        {Store::Amazon, "FakeAdAdapter"},
        {Store::YandexWeb, "FakeAdAdapter"},
        {Store::VK, "FakeAdAdapter"},
        {Store::OK, "FakeAdAdapter"},
        {Store::AzerionAndroidPremium, "FakeAdAdapter"},
    };
    for (const auto& c : cases) {
        // A new capture for each row keeps a line logged for an earlier store from satisfying the
        // check of this one.
        LogCapture log;
        Settings::SetMyStore(c.store);
        AdvertisingViewer::Instance().Init();
        EXPECT_TRUE(log.Contains(std::string("[AdvertisingViewer::InitAdapter] Init success: ") + c.adapter))
            << c.adapter << "\n"
            << log.Dump();
    }
}

TEST_F(AdapterChoiceTest, BeforeTheBackendSettingsTheBuildsStoreDecides) {
    // After the reset there is no store from the backend, so Init has to fall back on the one in
    // GameSettings. The cast yields null for any other adapter type, which fails the test.
    Settings::Reset();
    GameSettings::Instance()->Store = Store::ZintoTry;
    AdvertisingViewer::Instance().Init();
    EXPECT_NE(dynamic_cast<ZintoAdsAdapter*>(AdvertisingViewer::Instance().Adapter()), nullptr);
}

}  // namespace
}  // namespace zr
