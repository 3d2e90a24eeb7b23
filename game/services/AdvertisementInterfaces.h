// The makers' Android advertising package as the game sees it: a banner, an interstitial and a
// rewarded video, each behind its own small interface (OrvaneApplovinAds holds one of each).
#pragma once

#include <functional>

namespace zr {

class IBannerAdvertisement {
public:
    virtual ~IBannerAdvertisement() = default;
    virtual void ShowBannerAdvertisement() = 0;
    virtual void HideBannerAdvertisement() = 0;
};

class IInterstitialAdvertisement {
public:
    virtual ~IInterstitialAdvertisement() = default;
    // `successViewingAd` runs once the interstitial is over (or could not be shown).
    virtual void ShowInterstitialAdvertisement(std::function<void()> successViewingAd) = 0;
    virtual bool IsReadyShow() = 0;
};

class IRewardedAdvertisement {
public:
    virtual ~IRewardedAdvertisement() = default;
    // Exactly one of the two runs for a view that started: completed or not.
    virtual void ShowRewardedAdvertisement(std::function<void()> successViewingAd,
                                           std::function<void()> failViewingAd) = 0;
    virtual bool IsReadyShow() = 0;
};

}  // namespace zr
