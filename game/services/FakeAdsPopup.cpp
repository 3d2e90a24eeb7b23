#include "game/services/FakeAdsPopup.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace zr {

void FakeAdsPopup::Awake() {
    if (_okButton) _okClick = _okButton->onClick.Scoped([this] { OnOkClick(); });
    if (_rewardButton) _rewardClick = _rewardButton->onClick.Scoped([this] { OnRewardClick(); });
    if (_cancelButton) _cancelClick = _cancelButton->onClick.Scoped([this] { OnCancelClick(); });
}

void FakeAdsPopup::OnShow(const std::any& windowData) {
    const auto* settings = std::any_cast<FakeAdsPopupSettings>(&windowData);
    if (!settings) {
        Log::Error("[FakeAdsPopup::OnShow::FakeAdsPopupSettings] windowData is not FakeAdsPopupSettings showSettings");
        return;
    }
    _settings = *settings;
    const bool interstitial = _settings.AdsType == AdsType::Interstitial;
    SetShown(_rewardButton, !interstitial);
    SetShown(_cancelButton, !interstitial);
    SetShown(_okButton, interstitial);
    if (_messageText) _messageText->SetText(interstitial ? InterstitialText : RewardedText);
}

void FakeAdsPopup::Hide() { gameObject().SetActive(false); }

void FakeAdsPopup::SetShown(const Handle<Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void FakeAdsPopup::OnOkClick() {
    if (_settings.RewardCallback) _settings.RewardCallback();
    Hide();
}

void FakeAdsPopup::OnRewardClick() {
    if (_settings.RewardCallback) _settings.RewardCallback();
    Hide();
}

void FakeAdsPopup::OnCancelClick() {
    if (_settings.CancelCallback) _settings.CancelCallback();
    Hide();
}

void FakeAdsPopup::Deserialize(const FieldReader& in) {
    in.Ref("_messageText", _messageText);
    in.Ref("_rewardButton", _rewardButton);
    in.Ref("_okButton", _okButton);
    in.Ref("_cancelButton", _cancelButton);
}

}  // namespace zr
