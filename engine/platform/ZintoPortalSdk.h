// The Zinto web portal's page script, wrapped: ad requests go to the page, and its answers come
// back as the *_Callback calls, which raise the outcome events. Without a page (phone and desktop
// builds) the ad requests are answered at once with NotFound, so no caller waits for ever.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/platform/PortalPageScript.h"

namespace zr {

// The portal's interstitial outcome.
enum class InterState : int { Showed = 1, NotFound = 2, Skipped = 3, Adblock = 4 };
// The portal's rewarded-video outcome.
enum class RewardState : int { Rewarded = 1, NotFound = 2, Canceled = 3, Adblock = 4 };

class ZintoPortalSdk {
public:
    static bool IsMobileDevice();
    // Raised once per answer; the subscribers are dropped after each raise.
    static Event<InterState>& InterAdShowed();
    static Event<RewardState>& RewardAdShowed();
    static Event<std::string>& MessageShowed();

    static void Init();
    static void ShowInter();
    static void ShowReward();
    static void CheckMobilePlatform();

    // The page's answers. A number outside the outcome's members is logged as an error and
    // reported as NotFound.
    static void ShowInter_Callback(int result);
    static void ShowReward_Callback(int result);
    static void ShowMessage_Callback(const std::string& message);
    static void IsMobileDevice_Callback(int result);

    static void SetPageScript(PortalPageScript script);
    static bool HasPageScript();
};

}  // namespace zr
