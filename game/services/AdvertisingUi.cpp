/*
 * Passes a message or a fake-ads popup request to the installed hook, and falls back to the log or
 * to the popup object in the scene when that hook is empty. Both hooks sit in one shared slot that
 * is read again on each call. A static-state reset empties the slot, which brings the fallbacks
 * back until hooks are installed again.
 */
#include "game/services/AdvertisingUi.h"

#include <any>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/services/FakeAdsPopup.h"

namespace zr {
namespace {

struct Hooks {
    AdvertisingUi::MessageShower messageShower;
    AdvertisingUi::PopupOpener popupOpener;
};

Hooks& Installed() {
    static Hooks* hooks = [] {
        auto* h = new Hooks();
        StaticState::Register([] { Installed() = Hooks(); });
        return h;
    }();
    return *hooks;
}

bool ShowScenePopup(const FakeAdsPopupSettings& settings) {
    if (!Engine::HasCurrent()) return false;
    auto* popup = Engine::Current().FindObjectOfType<FakeAdsPopup>(true);
    if (!popup) return false;
    popup->gameObject().SetActive(true);
    popup->OnShow(std::any(settings));
    return true;
}

}  // namespace

void AdvertisingUi::SetMessageShower(MessageShower shower) { Installed().messageShower = std::move(shower); }
void AdvertisingUi::SetFakeAdsPopupOpener(PopupOpener opener) { Installed().popupOpener = std::move(opener); }

void AdvertisingUi::ShowMessage(const std::string& text, float timeOnScreen) {
    if (Installed().messageShower) {
        Installed().messageShower(text, timeOnScreen);
        return;
    }
    Log::Warning("[AdvertisingUi::ShowMessage] " + text);
}

bool AdvertisingUi::OpenFakeAdsPopup(const FakeAdsPopupSettings& settings) {
    // The opener's answer is final: when it returns false, the scene's popup is not tried.
    if (Installed().popupOpener) return Installed().popupOpener(settings);
    return ShowScenePopup(settings);
}

}  // namespace zr
