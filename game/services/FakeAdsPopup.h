// The popup that stands in for an advertisement in development runs with fake ads: an
// interstitial shows one OK button, a rewarded video a reward and a cancel button. Opened with
// FakeAdsPopupSettings (AdvertisingUi::OpenFakeAdsPopup); each button runs its callback and
// hides the popup.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/services/FakeAdsPopupSettings.h"

namespace zr {

class Button;
class FieldReader;
class Label;

class FakeAdsPopup : public Component {
public:
    static constexpr const char* InterstitialText = "See Interstitial Ad";
    static constexpr const char* RewardedText = "See Reward Ad";

    // `windowData` must hold a FakeAdsPopupSettings; anything else is logged and ignored.
    void OnShow(const std::any& windowData);
    void Hide();

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    static void SetShown(const Handle<Button>& button, bool shown);
    void OnOkClick();
    void OnRewardClick();
    void OnCancelClick();

    Handle<Label> _messageText;
    Handle<Button> _rewardButton;
    Handle<Button> _okButton;
    Handle<Button> _cancelButton;
    FakeAdsPopupSettings _settings;
    Subscription _okClick;
    Subscription _rewardClick;
    Subscription _cancelClick;
};

}  // namespace zr
