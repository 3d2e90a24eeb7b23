// The Azerion portal's ad SDK (its singleton Instance): interstitials pause and resume the game,
// rewarded videos are preloaded, shown, and end in a reward or a failure. Requests go to the page
// script; the page answers through the answer calls below. Without a page (phone and desktop
// builds) an interstitial resumes the game at once and a rewarded video fails at once.
#pragma once

#include "engine/core/Event.h"
#include "engine/platform/PortalPageScript.h"

namespace zr {

class GameDistribution {
public:
    static GameDistribution& Instance();

    Event<> OnPauseGame;
    Event<> OnResumeGame;               // an interstitial (or a rewarded video) is over
    Event<> OnRewardGame;               // a rewarded video was watched to the end
    Event<> OnRewardedVideoFailure;     // a rewarded video could not be shown or was left
    Event<int> OnPreloadRewardedVideo;  // 1 when a rewarded video is ready

    void ShowAd();
    void ShowRewardedAd();
    void PreloadRewardedAd();
    bool IsRewardedVideoLoaded() const { return _rewardedLoaded; }

    // The page's answers.
    void PauseGame();
    void ResumeGame();
    void RewardGame();
    void RewardedVideoFailure();
    void PreloadedRewardedVideo(int loaded);

    void SetPageScript(PortalPageScript script) { _page = std::move(script); }
    bool HasPageScript() const { return static_cast<bool>(_page); }

private:
    bool _rewardedLoaded = false;
    PortalPageScript _page;
};

}  // namespace zr
