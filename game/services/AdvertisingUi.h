// What advertising shows on screen: the transient message banner and the fake-ads popup. The
// menu interface sits above advertising (its windows call the ads), so it installs these hooks;
// without them the message is logged and the popup found in the scene is shown directly.
#pragma once

#include <functional>
#include <string>

#include "game/services/FakeAdsPopupSettings.h"

namespace zr {

class AdvertisingUi {
public:
    // The message banner (GlobalMessage.ShowMessage): text and seconds on screen.
    using MessageShower = std::function<void(const std::string& text, float timeOnScreen)>;
    // Opens the popup window with its settings; false when it could not.
    using PopupOpener = std::function<bool(const FakeAdsPopupSettings& settings)>;

    static void SetMessageShower(MessageShower shower);
    static void SetFakeAdsPopupOpener(PopupOpener opener);

    static void ShowMessage(const std::string& text, float timeOnScreen);
    // Through the installed opener; else activates the scene's FakeAdsPopup (inactive ones too)
    // and shows it. False when there is none.
    static bool OpenFakeAdsPopup(const FakeAdsPopupSettings& settings);
};

}  // namespace zr
