// The window that stands in for an advertisement in development runs with fake ads: an
// interstitial shows one OK button, a rewarded video a reward and a cancel button. Shown by the
// window manager with FakeAdsPopupSettings; each button runs its callback and hides the window.
#pragma once

#include <any>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/services/FakeAdsPopupSettings.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class FieldReader;
class Label;

class FakeAdsPopup : public BaseWindow {
public:
    static constexpr const char* InterstitialText = "See Interstitial Ad";
    static constexpr const char* RewardedText = "See Reward Ad";

    // `windowData` must hold a FakeAdsPopupSettings; anything else is logged and ignored.
    void OnShow(const std::any& windowData) override;

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    static void SetShown(const Handle<Button>& button, bool shown);
    void RunAndHide(const std::function<void()>& callback);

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
