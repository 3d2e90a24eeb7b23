// The GamePush web SDK's advertising, as the GamePush web build calls it. Each request ends in
// exactly one close answer from the page; a rewarded view that completed is reported before its
// close. Without a page (phone and desktop builds) every request closes at once, unshown.
#pragma once

#include <functional>
#include <string>

#include "engine/platform/PortalPageScript.h"

namespace zr {

class GamePushSdk {
public:
    using CloseCallback = std::function<void(bool success)>;

    // An interstitial; `onClose(shown)` when it is over.
    static void ShowFullscreen(CloseCallback onClose);
    // A rewarded video; `onReward` when it was watched to the end, then `onClose(success)`.
    static void ShowRewarded(std::function<void()> onReward, CloseCallback onClose);
    // A purchase of `productId` through the page ("Purchase:<id>"); `onResult(true, id)` when it
    // was paid, `onResult(false, reason)` when not. Without a page nothing happens: that build
    // reaches no store. A new request answers an unanswered one first, as failed.
    using PurchaseCallback = std::function<void(bool paid, const std::string& idOrReason)>;
    static void Purchase(const std::string& productId, PurchaseCallback onResult);
    static bool IsFullscreenPlaying();
    static bool IsRewardedPlaying();

    // The page's answers. A new request closes an unanswered one of its kind first (unshown).
    static void FullscreenClose(bool shown);
    static void RewardedReward();
    static void RewardedClose(bool success);
    static void PurchaseResult(bool paid, const std::string& idOrReason);

    static void SetPageScript(PortalPageScript script);
    static bool HasPageScript();
};

}  // namespace zr
