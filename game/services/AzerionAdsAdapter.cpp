/*
 * Shows ads through the GameDistribution SDK and turns its events back into the callbacks of the
 * request in progress. A show call queues its callbacks first, then starts the ad; the matching
 * event handler empties the queues and runs the right one. Init must come before rewarded
 * requests, as it subscribes to their outcomes, while each interstitial subscribes to the resume
 * event for itself. In the editor the SDK is skipped and requests succeed at once.
 */
#include "game/services/AzerionAdsAdapter.h"

#include <utility>

#include "engine/platform/GameDistribution.h"
#include "game/config/DefineHelper.h"
#include "game/localization/LocalizationController.h"
#include "game/services/AdvertisingViewer.h"
#include "game/ui/GlobalMessage.h"

namespace zr {
namespace {

// Forgets the callbacks first, so one that asks for the next ad keeps that ad's callbacks.
void RunAndClear(AzerionAdsAdapter::Callbacks& callbacks) {
    auto running = std::exchange(callbacks, {});
    for (auto& callback : running) callback();
}

}  // namespace

void AzerionAdsAdapter::Init(Callback callback) {
    GameDistribution& sdk = GameDistribution::Instance();
    sdk.PreloadRewardedAd();
    _rewardGame = sdk.OnRewardGame.Scoped([this] { OnRewardSuccess(); });
    _rewardedVideoFailure = sdk.OnRewardedVideoFailure.Scoped([this] { OnRewardFail(); });
    if (callback) callback();
}

bool AzerionAdsAdapter::IsSupportAndReady(AdsType type) {
    GameDistribution& sdk = GameDistribution::Instance();
    // The answer is true even while the video is still loading, so AdvertisingViewer's readiness
    // loop goes ahead on its first check with this adapter.
    if (type == AdsType::Rewarded && !sdk.IsRewardedVideoLoaded()) sdk.PreloadRewardedAd();
    return true;
}

void AzerionAdsAdapter::ShowRewarded(Callback successCallback, Callback failCallback) {
    // Queued before the SDK is called, so an outcome reported during that call still finds them.
    // Empty callbacks are left out because RunAndClear calls its entries without a check.
    if (successCallback) RewardAdSucceed.push_back(std::move(successCallback));
    if (failCallback) RewardFailed.push_back(std::move(failCallback));
    if (DefineHelper::IsEditor()) {
        OnRewardSuccess();
        return;
    }
    GameDistribution& sdk = GameDistribution::Instance();
    sdk.ShowRewardedAd();
    sdk.PreloadRewardedAd();
}

void AzerionAdsAdapter::OnRewardSuccess() {
    // A request ends once: its failure callback must not run for a later request.
    RewardFailed.clear();
    RunAndClear(RewardAdSucceed);
}

void AzerionAdsAdapter::OnRewardFail() {
    GlobalMessage::ShowMessage(LocalizationController::Get(AdvertisingViewer::AdsErrorMessageKey),
                               AdvertisingViewer::AdsErrorMessageType);
    // The mirror of OnRewardSuccess: a reward left over from this failed request must not be
    // granted by a later one.
    RewardAdSucceed.clear();
    RunAndClear(RewardFailed);
}

void AzerionAdsAdapter::ShowInterstitial(Callback callback) {
    if (callback) SuccessInterstitialCallback.push_back(std::move(callback));
    if (DefineHelper::IsEditor()) {
        OnInterstitialSuccess();
        return;
    }
    GameDistribution& sdk = GameDistribution::Instance();
    // Subscribed before ShowAd so that a resume event raised during the call is not missed.
    _resumeGame = sdk.OnResumeGame.Scoped([this] { OnInterstitialSuccess(); });
    sdk.ShowAd();
}

void AzerionAdsAdapter::OnInterstitialSuccess() {
    // Must come before the callbacks: one that asks for another interstitial sets a new
    // subscription, which a later reset would drop.
    _resumeGame.Reset();
    RunAndClear(SuccessInterstitialCallback);
}

}  // namespace zr
