/*
 * Creates the three Android bridges behind interface pointers; make_shared gives the rewarded and
 * interstitial ones the shared owner that their shared_from_this calls need.
 */
#include "game/services/OrvaneApplovinAds.h"

#include "game/services/BannerAdvertisementForAndroid.h"
#include "game/services/InterstitialAdvertisementForAndroid.h"
#include "game/services/RewardedAdvertisementForAndroid.h"

namespace zr {

OrvaneApplovinAds::OrvaneApplovinAds()
    : BannerAd(std::make_shared<BannerAdvertisementForAndroid>()),
      RewardedAd(std::make_shared<RewardedAdvertisementForAndroid>()),
      InterstitialAd(std::make_shared<InterstitialAdvertisementForAndroid>()) {}

}  // namespace zr
