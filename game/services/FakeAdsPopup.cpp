/*
 * Shows the buttons that fit the requested ad and turns a click into the matching callback.
 * OnCreate subscribes the buttons; OnShow then stores the settings of each opening, and the click
 * handlers read them from the shared _settings field at click time. RunAndHide runs the chosen
 * callback, if there is one, and then hides the window.
 */
#include "game/services/FakeAdsPopup.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace zr {

void FakeAdsPopup::OnCreate() {
    // An interstitial's continuation is the reward callback: OK and reward do the same.
    if (_okButton) _okClick = _okButton->onClick.Scoped([this] { RunAndHide(_settings.RewardCallback); });
    if (_rewardButton)
        _rewardClick = _rewardButton->onClick.Scoped([this] { RunAndHide(_settings.RewardCallback); });
    if (_cancelButton)
        _cancelClick = _cancelButton->onClick.Scoped([this] { RunAndHide(_settings.CancelCallback); });
}

void FakeAdsPopup::OnShow(const std::any& windowData) {
    // The pointer form of any_cast returns null on a type mismatch instead of throwing; the early
    // return then leaves the previous settings, text and buttons as they were.
    const auto* settings = std::any_cast<FakeAdsPopupSettings>(&windowData);
    if (!settings) {
        Log::Error(
            "[FakeAdsPopup::OnShow::FakeAdsPopupSettings] windowData is not FakeAdsPopupSettings "
            "showSettings");
        return;
    }
    _settings = *settings;
    const bool interstitial = _settings.AdsType == AdsType::Interstitial;
    SetShown(_rewardButton, !interstitial);
    SetShown(_cancelButton, !interstitial);
    SetShown(_okButton, interstitial);
    if (_messageText) _messageText->SetText(interstitial ? InterstitialText : RewardedText);
}

void FakeAdsPopup::SetShown(const Handle<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void FakeAdsPopup::RunAndHide(const std::function<void()>& callback) {
    // Copied first: the callback may show the popup again with new settings.
    auto run = callback;
    if (run) run();
    Hide();
}

void FakeAdsPopup::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_messageText", _messageText);
    in.Ref("_rewardButton", _rewardButton);
    in.Ref("_okButton", _okButton);
    in.Ref("_cancelButton", _cancelButton);
}

}  // namespace zr
