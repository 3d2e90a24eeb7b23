// The yes/no question shown over any window (the window below stays visible): the quit question
// of the main menu and the leave-match question. Yes and No each run their callback, if any, and
// hide the question.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class Label;

struct ConfirmWindowShowSettings {
    std::string headerText;
    std::string yesButtonText;  // empty: the localised "Yes"
    std::function<void()> onYesCallback;
    std::function<void()> onNoCallback;
};

class ConfirmWindow : public BaseWindow {
public:
    static constexpr std::string_view CLOSE_GAME_HEADER_KEY = "ui.questionwindow.areyousure";
    static constexpr std::string_view YES_KEY = "ui.yes";

    // Asks the scene's window manager to show the question; callbacks and yes text may be empty.
    static void ShowWindow(const std::string& headerText, std::function<void()> onYes = nullptr,
                           std::function<void()> onNo = nullptr, const std::string& yesButtonText = {});
    // Hides the question if it is shown.
    static void HideWindow();
    // Sets the header to the localised "are you sure" text.
    void ShowWindow();

    void OnShow(const std::any& windowData) override;
    bool IsOverlayWindow() const override { return true; }

    // What a tap on the buttons does.
    void OnYesClick();
    void OnNoClick();

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    Handle<Label> _header;
    Handle<Label> _yesButtonText;
    Handle<Button> _yesButton;
    Handle<Button> _noButton;
    std::function<void()> _onYesClick;
    std::function<void()> _onNoClick;
    Subscription _yesTap;
    Subscription _noTap;
};

}  // namespace zr
