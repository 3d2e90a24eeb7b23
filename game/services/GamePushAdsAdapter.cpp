/*
 * Mutes the game at AdsMutePriority before each SDK ad request and unmutes it in the close
 * handler, ahead of the caller's callback. For a rewarded ad the reward signal only sets a flag.
 * The close handler reads that flag, not its own bool argument, to pick the callback.
 */
#include "game/services/GamePushAdsAdapter.h"

#include <memory>

#include "engine/platform/GamePushSdk.h"
#include "game/config/GameOptions.h"

namespace zr {

void GamePushAdsAdapter::Init(Callback callback) {
    if (callback) callback();
}

void GamePushAdsAdapter::ShowRewarded(Callback successCallback, Callback failCallback) {
    // Shared by both SDK handlers, which can run after this method has returned, so a plain local
    // captured by reference would not do.
    auto rewarded = std::make_shared<bool>(false);
    GameOptions::MuteVolume(true, AdsMutePriority);
    GamePushSdk::ShowRewarded([rewarded] { *rewarded = true; },
                              [rewarded, successCallback = std::move(successCallback),
                               failCallback = std::move(failCallback)](bool) {
                                  GameOptions::MuteVolume(false, AdsMutePriority);
                                  const Callback& outcome = *rewarded ? successCallback : failCallback;
                                  if (outcome) outcome();
                              });
}

void GamePushAdsAdapter::ShowInterstitial(Callback callback) {
    GameOptions::MuteVolume(true, AdsMutePriority);
    GamePushSdk::ShowFullscreen([callback = std::move(callback)](bool) {
        GameOptions::MuteVolume(false, AdsMutePriority);
        if (callback) callback();
    });
}

}  // namespace zr
