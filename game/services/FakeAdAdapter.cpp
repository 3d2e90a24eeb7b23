/*
 * Completes ad requests with no network behind them. Each show call asks UsePopup: without the
 * flag it runs the success continuation before returning, with it the callbacks travel to
 * FakeAdsPopup, whose buttons run them later. OpenOrRun keeps the caller from being left waiting
 * when no popup opens.
 */
#include "game/services/FakeAdAdapter.h"

#include "engine/core/Log.h"
#include "game/config/GameSettings.h"
#include "game/services/FakeAdsPopup.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowShowSettings.h"

namespace zr {
namespace {

bool UsePopup() {
    return GameSettings::Instance()->UseFakeAdsInEditor;
}

// Opens the popup; without one the ad counts as watched, as without the flag.
void OpenOrRun(const FakeAdsPopupSettings& settings, const IAdsAdapter::Callback& fallback) {
    WindowManager* manager = WindowManager::Instance();
    if (manager && manager->ShowWindow<FakeAdsPopup>(WindowShowSettings(settings))) return;
    Log::Warning("[FakeAdAdapter] No FakeAdsPopup to open");
    if (fallback) fallback();
}

}  // namespace

void FakeAdAdapter::Init(Callback callback) {
    if (callback) callback();
}

void FakeAdAdapter::LoadBanner(Callback callback) {
    if (callback) callback();
}

void FakeAdAdapter::ShowRewarded(Callback successCallback, Callback failCallback) {
    Log::Info("[FakeAdAdapter::ShowRewarded]");
    if (!UsePopup()) {
        if (successCallback) successCallback();
        return;
    }
    // The success callback is copied, not moved, because the same call also passes it as the
    // fallback; the fail callback goes to the popup alone.
    OpenOrRun({successCallback, std::move(failCallback), AdsType::Rewarded}, successCallback);
}

void FakeAdAdapter::ShowInterstitial(Callback callback) {
    Log::Info("[FakeAdAdapter::ShowInterstitial]");
    if (!UsePopup()) {
        if (callback) callback();
        return;
    }
    OpenOrRun({callback, nullptr, AdsType::Interstitial}, callback);
}

}  // namespace zr
