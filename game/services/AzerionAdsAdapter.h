// The Azerion portal's ads through its SDK (GameDistribution). Rewarded outcomes come back as
// the SDK's reward and failure events, an interstitial's end as its resume-game event. The
// portal has no banner.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "game/services/IAdsAdapter.h"

namespace zr {

class AzerionAdsAdapter : public IAdsAdapter {
public:
    // Multicast callbacks of the request in progress; each runs once and is dropped.
    using Callbacks = std::vector<Callback>;
    Callbacks RewardAdSucceed;
    Callbacks RewardFailed;
    Callbacks SuccessInterstitialCallback;

    // Preloads a rewarded video and listens to the SDK's reward and failure events.
    void Init(Callback callback) override;
    // Always true; asking for a rewarded video preloads one when none is loaded.
    bool IsSupportAndReady(AdsType type) override;
    void ShowRewarded(Callback successCallback, Callback failCallback) override;
    void ShowInterstitial(Callback callback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner(Callback) override {}
    bool IsLoadedBanner() const override { return false; }

    void OnRewardSuccess();
    // Tells the player the ad is unavailable, then runs the failure callbacks.
    void OnRewardFail();
    void OnInterstitialSuccess();

private:
    Subscription _rewardGame;
    Subscription _rewardedVideoFailure;
    Subscription _resumeGame;
};

}  // namespace zr
