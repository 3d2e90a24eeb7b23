// AppLovin through the makers' Android library (Google Play and iOS builds). The library's
// answers reach the main thread through the bridges; the caller's callbacks then run at the end
// of that frame, on the routine host.
#pragma once

#include <memory>

#include "game/services/IAdsAdapter.h"
#include "game/services/OrvaneApplovinAds.h"

namespace zr {

class ApplovinAdsAdapter : public IAdsAdapter {
public:
    bool IsSupportAndReady(AdsType type) override;
    // Creates the Android package and runs `callback` at once.
    void Init(Callback callback) override;
    // Not ready: `failCallback` at once.
    void ShowRewarded(Callback successCallback, Callback failCallback) override;
    // Not ready: `callback` at once.
    void ShowInterstitial(Callback callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void LoadBanner(Callback callback) override;
    bool IsLoadedBanner() const override { return true; }

private:
    // `callback` run at the end of the current frame on the routine host.
    static Callback AtEndOfFrame(Callback callback);

    std::unique_ptr<OrvaneApplovinAds> _orvaneApplovinAds;
};

}  // namespace zr
