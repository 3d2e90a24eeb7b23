// The Zinto web portal's ads, through its page-script wrapper. Each request subscribes a
// one-shot handler to the portal's outcome before asking; the portal has no banner.
#pragma once

#include "game/services/IAdsAdapter.h"

namespace zr {

class ZintoAdsAdapter : public IAdsAdapter {
public:
    bool IsSupportAndReady(AdsType) override { return true; }
    void Init(Callback callback) override;
    // `successCallback` for RewardState::Rewarded, `failCallback` for any other outcome.
    void ShowRewarded(Callback successCallback, Callback failCallback) override;
    // The continuation runs whatever the outcome.
    void ShowInterstitial(Callback callback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner(Callback) override {}
    bool IsLoadedBanner() const override { return false; }
};

}  // namespace zr
