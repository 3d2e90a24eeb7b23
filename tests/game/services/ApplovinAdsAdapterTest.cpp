/*
 * Checks the AppLovin adapter and the consent button against a fake Java runtime. The handlers set
 * up by the fixture report readiness from two flags and keep the listener passed to showAd, and a
 * test then plays the library by calling that listener from another thread. Such a call is queued
 * in MainThreadDispatcher and reaches the game's callback in the next Tick. The tests also cover a
 * Java object that could not be created and a bridge released before its answer arrives.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/FakeJavaRuntime.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/ui/Button.h"
#include "game/backend/Settings.h"
#include "game/services/AdvertisingViewer.h"
#include "game/services/ApplovinAdsAdapter.h"
#include "game/services/InterstitialAdvertisementForAndroid.h"
#include "game/services/Ump.h"
#include "game/services/UmpButton.h"
#include "tests/game/services/AdsTestSupport.h"

namespace zr {
namespace {

constexpr const char* kBanner = "com.orvane.applovin.Advertisements.BannerAd";
constexpr const char* kInterstitial = "com.orvane.applovin.Advertisements.InterstitialAd";
constexpr const char* kRewarded = "com.orvane.applovin.Advertisements.RewardedAd";

class ApplovinTest : public test::AdsTest {
protected:
    std::shared_ptr<FakeJavaRuntime> java = std::make_shared<FakeJavaRuntime>();
    // The Java handlers refer to these flags and read them at each call, so a test can change
    // readiness at any point.
    bool interstitialReady = true;
    bool rewardedReady = true;
    // Set by the handler of showAd and null until then, which is why tests assert them before use.
    std::shared_ptr<JavaObjectData> interstitialListener;
    std::shared_ptr<JavaObjectData> rewardedListener;
    ApplovinAdsAdapter adapter;
    std::thread::id mainThread = std::this_thread::get_id();

    void SetUp() override {
        AdsTest::SetUp();
        Answer(kInterstitial, interstitialReady, interstitialListener);
        Answer(kRewarded, rewardedReady, rewardedListener);
        java->On(kBanner, "showAd", [](auto&, auto&) { return JavaValue(); });
        java->On(kBanner, "hideAd", [](auto&, auto&) { return JavaValue(); });
        JavaBridge::Install(java);
    }
    // Both references are kept inside the handlers, so they must outlive the runtime's use of
    // them; the fixture passes its own members.
    void Answer(const char* javaClass, bool& ready, std::shared_ptr<JavaObjectData>& listener) {
        java->On(javaClass, "isReady", [&ready](auto&, auto&) { return JavaValue(ready); });
        java->On(javaClass, "showAd", [&listener](auto&, const std::vector<JavaValue>& args) {
            listener = std::get<std::shared_ptr<JavaObjectData>>(args.at(0));
            return JavaValue();
        });
    }
    // The Android library answers on a thread of its own.
    void CallFromJavaThread(const std::shared_ptr<JavaObjectData>& listener, const std::string& method) {
        // Joining at once makes the call complete before the test goes on, so nothing races, yet
        // the listener still runs on a foreign thread. It also keeps the captured references
        // valid.
        std::thread javaThread([&] { java->InvokeProxy(listener, method); });
        javaThread.join();
    }
    // Counts all calls recorded since the fixture was built; constructors are recorded under the
    // name "<init>".
    int CallsTo(const std::string& javaClass, const std::string& member) const {
        int n = 0;
        for (const auto& call : java->Calls()) n += call.className == javaClass && call.member == member;
        return n;
    }
};

TEST_F(ApplovinTest, InitCreatesTheThreeJavaObjectsAndAsksTheRightOnes) {
    bool initialised = false;
    adapter.Init([&] { initialised = true; });
    EXPECT_TRUE(initialised);
    for (const char* javaClass : {kBanner, kInterstitial, kRewarded}) {
        EXPECT_EQ(CallsTo(javaClass, "<init>"), 1) << javaClass;
        for (const auto& call : java->Calls())
            if (call.className == javaClass && call.member == "<init>") {
                EXPECT_TRUE(call.args.empty());
            }
    }
    // Only one flag is turned off, so asking the wrong Java object would give the wrong answer.
    // The counts of 1 confirm that each question went to its own object.
    rewardedReady = false;
    EXPECT_TRUE(adapter.IsSupportAndReady(AdsType::Interstitial));
    EXPECT_FALSE(adapter.IsSupportAndReady(AdsType::Rewarded));
    EXPECT_EQ(CallsTo(kInterstitial, "isReady"), 1);
    EXPECT_EQ(CallsTo(kRewarded, "isReady"), 1);
    adapter.ShowBanner();
    adapter.HideBanner();
    EXPECT_EQ(CallsTo(kBanner, "showAd"), 1);
    EXPECT_EQ(CallsTo(kBanner, "hideAd"), 1);
    EXPECT_TRUE(adapter.IsLoadedBanner());
}

TEST_F(ApplovinTest, AnInterstitialsEndFromTheJavaThreadContinuesOnTheMainThreadNextFrame) {
    adapter.Init({});
    int continued = 0;
    std::thread::id ranOn;
    std::int64_t ranInFrame = -1;
    adapter.ShowInterstitial([&] {
        ++continued;
        ranOn = std::this_thread::get_id();
        ranInFrame = Time::frameCount();
    });
    ASSERT_TRUE(interstitialListener);
    EXPECT_EQ(interstitialListener->className, "com.orvane.applovin.interfaceJNI.IInterstitialJniListener");
    // This Tick moves past the frame in which the advert was requested, so "before" is the number
    // of the last finished frame when the answer comes.
    Tick();
    const std::int64_t before = Time::frameCount();
    CallFromJavaThread(interstitialListener, "onSuccessfulShow");
    // The Java call has returned, but the callback has not run: it waits in the queue and runs in
    // frame before + 1.
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u) << "handed to the main thread";
    Tick();
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_EQ(ranInFrame, before + 1);
    // Three more frames show that the queued call was taken out and does not run again.
    Tick(3);
    EXPECT_EQ(continued, 1);
}

TEST_F(ApplovinTest, ARewardedViewEndsInTheCallbackItsListenerMethodNames) {
    adapter.Init({});
    struct Case {
        const char* method;
        int rewarded, failed;
    } cases[] = {{"onRewarded", 1, 0}, {"onFailedShow", 0, 1}};
    // Each row makes a new request and so gets a new listener; one listener method must lead to
    // exactly one of the two callbacks.
    for (const auto& c : cases) {
        int rewarded = 0, failed = 0;
        adapter.ShowRewarded([&] { ++rewarded; }, [&] { ++failed; });
        ASSERT_TRUE(rewardedListener);
        EXPECT_EQ(rewardedListener->className, "com.orvane.applovin.interfaceJNI.IRewardJniListener");
        CallFromJavaThread(rewardedListener, c.method);
        Tick();
        EXPECT_EQ(rewarded, c.rewarded) << c.method;
        EXPECT_EQ(failed, c.failed) << c.method;
    }
    // A method name the listener does not know raises an exception instead of being passed over in
    // silence.
    EXPECT_THROW(java->InvokeProxy(rewardedListener, "onSomethingElse"), JavaException);
}

TEST_F(ApplovinTest, ARewardedRequestWhileNotReadyFailsAtOnce) {
    adapter.Init({});
    rewardedReady = false;
    int failed = 0;
    adapter.ShowRewarded([] {}, [&] { ++failed; });
    // No Tick comes before this check: the failure callback runs inside ShowRewarded, and showAd
    // is not reached.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(CallsTo(kRewarded, "showAd"), 0);
}

TEST_F(ApplovinTest, TheWholeRewardedFlowThroughTheViewerGrantsOnceOnTheMainThread) {
    // With this store the viewer builds its own AppLovin adapter; the fixture's "adapter" member
    // takes no part in this test.
    Settings::SetMyStore(Store::GooglePlay);
    AdvertisingViewer& viewer = AdvertisingViewer::Instance();
    viewer.Init();
    int rewarded = 0;
    viewer.ShowRewarded([&] { ++rewarded; });
    ASSERT_TRUE(rewardedListener);
    CallFromJavaThread(rewardedListener, "onRewarded");
    // The answer is only queued so far, so the viewer still counts the video as showing. The
    // reward and the cleared flag both come with the Tick.
    EXPECT_TRUE(viewer.IsRewardAdvertShowing());
    Tick();
    EXPECT_EQ(rewarded, 1);
    EXPECT_FALSE(viewer.IsRewardAdvertShowing());
}

TEST_F(ApplovinTest, AMissingJavaObjectIsMadeAgainAndThatCallShowsNothing) {
    bool refuse = true;
    // Replaces the constructor's answer: it throws while "refuse" is set and afterwards returns a
    // working object.
    java->On(kInterstitial, "<init>", [&](auto&, auto&) -> JavaValue {
        if (refuse) throw JavaException("java.lang.ClassNotFoundException");
        return FakeJavaRuntime::MakeObject(kInterstitial);
    });
    auto bridge = std::make_shared<InterstitialAdvertisementForAndroid>();
    EXPECT_FALSE(bridge->IsReadyShow());
    refuse = false;
    int continued = 0;
    // The bridge starts without a Java object. This call creates it but shows nothing and runs the
    // callback at once, so the game goes on; only the second call below reaches showAd. The
    // callback of that one waits for the listener, so it does not run here.
    bridge->ShowInterstitialAdvertisement([&] { ++continued; });
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(CallsTo(kInterstitial, "showAd"), 0);
    EXPECT_TRUE(bridge->IsReadyShow());
    bridge->ShowInterstitialAdvertisement([&] { ++continued; });
    EXPECT_EQ(CallsTo(kInterstitial, "showAd"), 1);
}

TEST_F(ApplovinTest, AListenerCallAfterTheBridgeIsGoneIsDropped) {
    auto bridge = std::make_shared<InterstitialAdvertisementForAndroid>();
    bridge->ShowInterstitialAdvertisement([] { FAIL() << "the bridge was released"; });
    ASSERT_TRUE(interstitialListener);
    // The order is the point: the answer is queued while the bridge lives, the bridge is released,
    // and only then does the Tick process the queue. The queued call has to notice that its bridge
    // is gone, or the callback would fail the test.
    CallFromJavaThread(interstitialListener, "onSuccessfulShow");
    bridge.reset();
    Tick();
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    // With the bridge released, the listener no longer accepts calls, so a later answer is refused
    // when it is made.
    EXPECT_THROW(java->InvokeProxy(interstitialListener, "onSuccessfulShow"), JavaException);
}

TEST_F(ApplovinTest, TheConsentButtonShowsOnlyWhenTheLawAsksAndOpensTheOptions) {
    // The first pass needs no consent and expects a hidden button; the second replaces the answer,
    // expects a visible one and clicks it. Both passes share one Java object, hence the single
    // "<init>" at the end.
    for (bool required : {false, true}) {
        java->On("com.orvane.ump.Ump", "isPrivacyOptionsRequired",
                 [required](auto&, auto&) { return JavaValue(required); });
        java->On("com.orvane.ump.Ump", "showPrivacyOptions", [](auto&, auto&) { return JavaValue(); });
        GameObject* object = GameObject::Create("Consent");
        auto* button = object->AddComponent<Button>();
        object->AddComponent<UmpButton>();
        // The button decides about its visibility during the frame, so the check has to follow a
        // Tick.
        Tick();
        EXPECT_EQ(object->activeSelf(), required);
        if (required) {
            button->Click();
            EXPECT_EQ(CallsTo("com.orvane.ump.Ump", "showPrivacyOptions"), 1);
        }
    }
    EXPECT_EQ(CallsTo("com.orvane.ump.Ump", "<init>"), 1) << "the Java object is kept";
}

}  // namespace
}  // namespace zr
