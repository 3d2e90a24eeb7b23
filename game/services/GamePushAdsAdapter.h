// The GamePush web build's ads through the GamePush SDK. The game's sound is muted while an ad
// plays. The SDK closes every request once, so each interstitial's continuation runs and each
// rewarded request ends in exactly one of its two callbacks. No banner.
#pragma once

#include "game/services/IAdsAdapter.h"

namespace zr {

class GamePushAdsAdapter : public IAdsAdapter {
public:
    // Above the ordinary mutes, so nothing else unmutes the game while an ad plays.
    static constexpr int AdsMutePriority = 2;

    bool IsSupportAndReady(AdsType) override { return true; }
    void Init(Callback callback) override;
    // `successCallback` when the SDK reported the reward before closing, else `failCallback`.
    void ShowRewarded(Callback successCallback, Callback failCallback) override;
    void ShowInterstitial(Callback callback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner(Callback) override {}
    bool IsLoadedBanner() const override { return false; }
};

}  // namespace zr
