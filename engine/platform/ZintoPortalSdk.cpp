/*
 * Sends ad and device requests to the page script by name and turns the page's integer answers
 * into events. ShowInter and ShowReward leave the answer to the page, or without one call their
 * own callback at once with NotFound. The two ad events are emptied after each answer, so
 * listeners must subscribe again before each request, while message listeners stay.
 */
#include "engine/platform/ZintoPortalSdk.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct SdkState {
    bool isMobileDevice = false;
    Event<InterState> interAdShowed;
    Event<RewardState> rewardAdShowed;
    Event<std::string> messageShowed;
    PortalPageScript page;
};

std::unique_ptr<SdkState>& Slot() {
    static std::unique_ptr<SdkState>* slot = [] {
        auto* s = new std::unique_ptr<SdkState>();
        StaticState::Register([] { Slot().reset(); });
        return s;
    }();
    return *slot;
}

// A reset destroys the state with its events, and the next call here builds a new one. Event
// references must therefore not be kept across a reset.
SdkState& State() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<SdkState>();
    return *slot;
}

// Calls the page; false when there is none.
bool CallPage(const std::string& function) {
    if (!State().page) return false;
    State().page(function);
    return true;
}

}  // namespace

bool ZintoPortalSdk::IsMobileDevice() {
    return State().isMobileDevice;
}
Event<InterState>& ZintoPortalSdk::InterAdShowed() {
    return State().interAdShowed;
}
Event<RewardState>& ZintoPortalSdk::RewardAdShowed() {
    return State().rewardAdShowed;
}
Event<std::string>& ZintoPortalSdk::MessageShowed() {
    return State().messageShowed;
}

void ZintoPortalSdk::Init() {
    CallPage("Init");
}
void ZintoPortalSdk::CheckMobilePlatform() {
    CallPage("CheckMobilePlatform");
}

void ZintoPortalSdk::ShowInter() {
    // Without a page the event is raised before this returns, so a caller that subscribes
    // afterwards misses the answer.
    if (!CallPage("ShowInter")) ShowInter_Callback(static_cast<int>(InterState::NotFound));
}

void ZintoPortalSdk::ShowReward() {
    if (!CallPage("ShowReward")) ShowReward_Callback(static_cast<int>(RewardState::NotFound));
}

void ZintoPortalSdk::ShowInter_Callback(int result) {
    Log::Info("[ZintoPortalSdk::ShowInter_Callback] result: " + std::to_string(result));
    InterState state = static_cast<InterState>(result);
    // A number outside Showed to Adblock is logged and becomes NotFound, so listeners waiting for
    // the ad still get an answer they know.
    if (result < static_cast<int>(InterState::Showed) || result > static_cast<int>(InterState::Adblock)) {
        Log::Error("[ZintoPortalSdk::ShowInter_Callback] Unknown InterState: " + std::to_string(result));
        state = InterState::NotFound;
    }
    InterAdShowed().Raise(state);
    // Listeners serve one answer; left in place, they would run again for the next ad.
    InterAdShowed().Clear();
}

void ZintoPortalSdk::ShowReward_Callback(int result) {
    Log::Info("[ZintoPortalSdk::ShowReward_Callback] result: " + std::to_string(result));
    RewardState state = static_cast<RewardState>(result);
    // The same range rule as for interstitials, with Rewarded as the lower bound.
    if (result < static_cast<int>(RewardState::Rewarded) || result > static_cast<int>(RewardState::Adblock)) {
        Log::Error("[ZintoPortalSdk::ShowReward_Callback] Unknown RewardState: " + std::to_string(result));
        state = RewardState::NotFound;
    }
    RewardAdShowed().Raise(state);
    RewardAdShowed().Clear();
}

void ZintoPortalSdk::ShowMessage_Callback(const std::string& message) {
    Log::Info("[ZintoPortalSdk::ShowMessage_Callback] message: " + message);
    MessageShowed().Raise(message);
}

void ZintoPortalSdk::IsMobileDevice_Callback(int result) {
    Log::Info("[ZintoPortalSdk::IsMobileDevice_Callback] result: " + std::to_string(result));
    // Anything but 1 counts as not mobile.
    State().isMobileDevice = result == 1;
}

void ZintoPortalSdk::SetPageScript(PortalPageScript script) {
    State().page = std::move(script);
}
bool ZintoPortalSdk::HasPageScript() {
    return static_cast<bool>(State().page);
}

}  // namespace zr
