/*
 * Passes ad requests to the page script by function name and turns the page's answers into events
 * for the game. One lazily created instance holds the listeners, the script and the loaded flag.
 */
#include "engine/platform/GameDistribution.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace zr {
namespace {

std::unique_ptr<GameDistribution>& Slot() {
    static std::unique_ptr<GameDistribution>* slot = [] {
        auto* s = new std::unique_ptr<GameDistribution>();
        // A reset drops listeners and page script too; the next Instance() call starts with
        // neither.
        StaticState::Register([] { Slot().reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

GameDistribution& GameDistribution::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<GameDistribution>();
    return *slot;
}

void GameDistribution::ShowAd() {
    if (_page) {
        _page("ShowAd");
        return;
    }
    ResumeGame();
}

void GameDistribution::ShowRewardedAd() {
    // Cleared before the page is called, so a preload answer given during that call is not
    // overwritten.
    _rewardedLoaded = false;
    if (_page) {
        _page("ShowRewardedAd");
        return;
    }
    RewardedVideoFailure();
}

void GameDistribution::PreloadRewardedAd() {
    if (_page) _page("PreloadRewardedAd");
}

void GameDistribution::PauseGame() {
    OnPauseGame.Raise();
}
void GameDistribution::ResumeGame() {
    OnResumeGame.Raise();
}
void GameDistribution::RewardGame() {
    OnRewardGame.Raise();
}

void GameDistribution::RewardedVideoFailure() {
    Log::Info("[GameDistribution::RewardedVideoFailure]");
    OnRewardedVideoFailure.Raise();
}

void GameDistribution::PreloadedRewardedVideo(int loaded) {
    // Just 1 counts as loaded, though listeners receive the raw number.
    _rewardedLoaded = loaded == 1;
    OnPreloadRewardedVideo.Raise(loaded);
}

}  // namespace zr
