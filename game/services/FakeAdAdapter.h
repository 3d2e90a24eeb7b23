// The adapter of builds without an ad network: every ad is "watched" at once. In development runs
// with GameSettings.UseFakeAdsInEditor it opens FakeAdsPopup instead, so the flows can be clicked
// through by hand.
#pragma once

#include "game/services/IAdsAdapter.h"

namespace zr {

class FakeAdAdapter : public IAdsAdapter {
public:
    bool IsSupportAndReady(AdsType) override { return true; }
    void Init(Callback callback) override;
    void ShowRewarded(Callback successCallback, Callback failCallback) override;
    void ShowInterstitial(Callback callback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner(Callback callback) override;
    bool IsLoadedBanner() const override { return false; }
};

}  // namespace zr
