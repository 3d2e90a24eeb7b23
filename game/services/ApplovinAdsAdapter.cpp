/*
 * Drives the Android advertising package and moves its answers to the end of the frame. Init must
 * run first, since it creates the package; before that nothing is ready, banner calls do nothing
 * and show requests end at once. A show request checks readiness, then passes on callbacks wrapped
 * by AtEndOfFrame, which start a small routine when the package answers.
 */
#include "game/services/ApplovinAdsAdapter.h"

#include "engine/routine/Routine.h"
#include "game/storage/RoutineContainer.h"

namespace zr {
namespace {

// Taken by value so that the callback lives in the routine across the wait.
Routine RunAtEndOfFrame(IAdsAdapter::Callback callback) {
    co_await EndOfFrame{};
    if (callback) callback();
}

}  // namespace

IAdsAdapter::Callback ApplovinAdsAdapter::AtEndOfFrame(Callback callback) {
    // Each call copies the callback into a new routine. An empty callback still gives a callable
    // wrapper, because the null check happens inside the routine.
    return [callback = std::move(callback)] { RoutineContainer::Start(RunAtEndOfFrame(callback)); };
}

void ApplovinAdsAdapter::Init(Callback callback) {
    _orvaneApplovinAds = std::make_unique<OrvaneApplovinAds>();
    if (callback) callback();
}

bool ApplovinAdsAdapter::IsSupportAndReady(AdsType type) {
    if (!_orvaneApplovinAds) return false;
    switch (type) {
        case AdsType::Interstitial:
            return _orvaneApplovinAds->InterstitialAd->IsReadyShow();
        case AdsType::Rewarded:
            return _orvaneApplovinAds->RewardedAd->IsReadyShow();
    }
    return false;
}

void ApplovinAdsAdapter::ShowRewarded(Callback successCallback, Callback failCallback) {
    // This check also covers the missing package, so the pointer can be used below. The failure
    // answer is immediate here, not delayed to the end of the frame.
    if (!IsSupportAndReady(AdsType::Rewarded)) {
        if (failCallback) failCallback();
        return;
    }
    _orvaneApplovinAds->RewardedAd->ShowRewardedAdvertisement(AtEndOfFrame(std::move(successCallback)),
                                                              AtEndOfFrame(std::move(failCallback)));
}

void ApplovinAdsAdapter::ShowInterstitial(Callback callback) {
    if (!IsSupportAndReady(AdsType::Interstitial)) {
        if (callback) callback();
        return;
    }
    _orvaneApplovinAds->InterstitialAd->ShowInterstitialAdvertisement(AtEndOfFrame(std::move(callback)));
}

void ApplovinAdsAdapter::ShowBanner() {
    if (_orvaneApplovinAds) _orvaneApplovinAds->BannerAd->ShowBannerAdvertisement();
}

void ApplovinAdsAdapter::HideBanner() {
    if (_orvaneApplovinAds) _orvaneApplovinAds->BannerAd->HideBannerAdvertisement();
}

// There is no separate loading step, which matches IsLoadedBanner answering true.
void ApplovinAdsAdapter::LoadBanner(Callback callback) {
    if (callback) callback();
}

}  // namespace zr
