/*
 * Turns the portal's shared outcome events into callbacks for a single request: a handler is
 * subscribed, the ad is asked for, and the handler removes itself at the first outcome.
 */
#include "game/services/ZintoAdsAdapter.h"

#include <memory>

#include "engine/platform/ZintoPortalSdk.h"

namespace zr {

void ZintoAdsAdapter::Init(Callback callback) {
    if (callback) callback();
}

void ZintoAdsAdapter::ShowRewarded(Callback successCallback, Callback failCallback) {
    // The handler needs its own token to unsubscribe, but Subscribe returns the token only
    // afterwards; the shared holder lets the handler read it later.
    auto token = std::make_shared<EventToken>();
    *token = ZintoPortalSdk::RewardAdShowed().Subscribe(
        [token, successCallback = std::move(successCallback),
         failCallback = std::move(failCallback)](RewardState state) {
            // Unsubscribing comes before the callback, so a callback that asks for another ad does
            // not leave this handler listening.
            ZintoPortalSdk::RewardAdShowed().Unsubscribe(*token);
            Callback outcome = state == RewardState::Rewarded ? successCallback : failCallback;
            if (outcome) outcome();
        });
    // Asked for after subscribing, so an outcome raised during this call is not missed.
    ZintoPortalSdk::ShowReward();
}

void ZintoAdsAdapter::ShowInterstitial(Callback callback) {
    auto token = std::make_shared<EventToken>();
    *token = ZintoPortalSdk::InterAdShowed().Subscribe([token, callback = std::move(callback)](InterState) {
        ZintoPortalSdk::InterAdShowed().Unsubscribe(*token);
        if (callback) callback();
    });
    ZintoPortalSdk::ShowInter();
}

}  // namespace zr
