/*
 * Carries ad and purchase requests to the page script and the page's answers back to the game's
 * callbacks. One SdkState holds at most one waiting request of each kind. A stored close callback
 * is also what marks an ad as playing, so a request made with an empty one does not count as
 * playing.
 */
#include "engine/platform/GamePushSdk.h"

#include <string>
#include <utility>

#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct SdkState {
    GamePushSdk::CloseCallback fullscreenClose;
    std::function<void()> rewardedReward;
    GamePushSdk::CloseCallback rewardedClose;
    GamePushSdk::PurchaseCallback purchase;
    PortalPageScript page;
};

SdkState& State() {
    static SdkState* state = [] {
        auto* s = new SdkState();
        // The reset forgets the waiting callbacks without calling them, and the page script as
        // well.
        StaticState::Register([] { State() = SdkState(); });
        return s;
    }();
    return *state;
}

// Returns false when there is no page, which leaves the caller to close the request itself.
bool CallPage(const std::string& function) {
    if (!State().page) return false;
    State().page(function);
    return true;
}

}  // namespace

void GamePushSdk::ShowFullscreen(CloseCallback onClose) {
    if (State().fullscreenClose) FullscreenClose(false);
    // Stored before the page is called, so that an answer given during that call already finds its
    // callback.
    State().fullscreenClose = std::move(onClose);
    if (!CallPage("ShowFullscreen")) FullscreenClose(false);
}

void GamePushSdk::ShowRewarded(std::function<void()> onReward, CloseCallback onClose) {
    if (State().rewardedClose) RewardedClose(false);
    State().rewardedReward = std::move(onReward);
    State().rewardedClose = std::move(onClose);
    if (!CallPage("ShowRewarded")) RewardedClose(false);
}

void GamePushSdk::Purchase(const std::string& productId, PurchaseCallback onResult) {
    // Leaves without calling onResult, unlike the ad requests, which close as unshown.
    if (!State().page) return;
    if (State().purchase) PurchaseResult(false, "replaced by another purchase");
    State().purchase = std::move(onResult);
    CallPage("Purchase:" + productId);
}

void GamePushSdk::PurchaseResult(bool paid, const std::string& idOrReason) {
    auto onResult = std::exchange(State().purchase, nullptr);
    if (onResult) onResult(paid, idOrReason);
}

bool GamePushSdk::IsFullscreenPlaying() {
    return static_cast<bool>(State().fullscreenClose);
}
bool GamePushSdk::IsRewardedPlaying() {
    return static_cast<bool>(State().rewardedClose);
}

void GamePushSdk::FullscreenClose(bool shown) {
    // Taken out first: the callback may ask for the next ad.
    auto onClose = std::exchange(State().fullscreenClose, nullptr);
    if (onClose) onClose(shown);
}

void GamePushSdk::RewardedReward() {
    // Passes the reward on only while a view is open; one that arrives after the close is ignored.
    if (State().rewardedClose && State().rewardedReward) State().rewardedReward();
}

void GamePushSdk::RewardedClose(bool success) {
    auto onClose = std::exchange(State().rewardedClose, nullptr);
    // The reward callback goes before onClose runs, so clearing it cannot wipe the one belonging
    // to a view that onClose starts.
    State().rewardedReward = nullptr;
    if (onClose) onClose(success);
}

void GamePushSdk::SetPageScript(PortalPageScript script) {
    State().page = std::move(script);
}
bool GamePushSdk::HasPageScript() {
    return static_cast<bool>(State().page);
}

}  // namespace zr
