// Shared pieces of the advertising tests: an adapter that records what it is asked and answers
// when the test says so, and a fixture with a frozen clock and scenes that always load.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "game/config/ConfigWeb.h"
#include "game/services/IAdsAdapter.h"
#include "game/services/ServicesTypes.h"
#include "game/ui/UiTypes.h"
#include "tests/support/TestEngine.h"

namespace zr::test {

// Counts requests instead of showing anything. Interstitials can be answered inside the call or
// later, while rewarded videos wait for the test to choose the outcome.
class RecordingAdapter : public IAdsAdapter {
public:
    bool interstitialReady = true;
    bool rewardedReady = true;
    // When false, the callback is parked in pendingInterstitial and the interstitial lasts until
    // the test calls it.
    bool answerInterstitialAtOnce = true;
    int interstitials = 0;
    int rewardeds = 0;
    int bannerShows = 0;
    int bannerHides = 0;
    // These three are empty until a matching request has stored them, and calling an empty
    // std::function throws, so tests assert the request count first.
    Callback pendingInterstitial;
    Callback rewardSuccess;
    Callback rewardFail;

    bool IsSupportAndReady(AdsType type) override {
        return type == AdsType::Interstitial ? interstitialReady : rewardedReady;
    }
    void Init(Callback callback) override { callback(); }
    // Runs neither callback. A second request overwrites the pair of the first.
    void ShowRewarded(Callback success, Callback fail) override {
        ++rewardeds;
        rewardSuccess = std::move(success);
        rewardFail = std::move(fail);
    }
    void ShowInterstitial(Callback callback) override {
        ++interstitials;
        if (answerInterstitialAtOnce)
            callback();
        else
            pendingInterstitial = std::move(callback);
    }
    void ShowBanner() override { ++bannerShows; }
    void HideBanner() override { ++bannerHides; }
    void LoadBanner(Callback callback) override { callback(); }
    bool IsLoadedBanner() const override { return true; }
};

class AdsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiTypes();
        RegisterServicesTypes();
        // Accepts any scene name, so tests can load scenes without real content.
        engine->scenes().SetSceneSource([](const std::string&) { return true; });
        Clock::Set(DateTime::From(2026, 3, 14, 12, 0, 0));
    }
    // Returns a reference into the shared config, so a test changes an option by assigning to it.
    static ConfigWebData::AdsOptionsGroup& AdsOptions() { return ConfigWeb::Data().AdsOptions; }
};

}  // namespace zr::test
