// The makers' Android advertising package: creating it creates the three Android bridges.
#pragma once

#include <memory>

#include "game/services/AdvertisementInterfaces.h"

namespace zr {

class OrvaneApplovinAds {
public:
    OrvaneApplovinAds();

    std::shared_ptr<IBannerAdvertisement> BannerAd;
    std::shared_ptr<IRewardedAdvertisement> RewardedAd;
    std::shared_ptr<IInterstitialAdvertisement> InterstitialAd;
};

}  // namespace zr
