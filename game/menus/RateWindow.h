// Asks the player to rate the game, with coins as thanks: Rate opens the store page and, when
// the player comes back to the game from it, the coins are added once and the request stops
// for good. It overlays the window below.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class FieldReader;
class Label;

class RateWindow : public BaseWindow {
public:
    static constexpr std::string_view RateUsKey = "ui.ratewindow.text";

    static void ShowWindow();

    void OnShow(const std::any& windowData) override;
    bool IsOverlayWindow() const override { return true; }
    void OnRateClick();

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);

    Handle<Label> _contentTitle;
    Handle<Button> _rateButton;
    bool _isWaitForRate = false;
    Subscription _rateTap;
    Subscription _pauseChanged;
};

}  // namespace zr
