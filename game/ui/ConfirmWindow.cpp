/*
 * Puts a yes/no question through the window manager and runs the caller's answer. The static
 * ShowWindow packs the texts and callbacks into one settings object, which OnShow receives as a
 * std::any and copies into the labels and the two callback members. The taps, connected in
 * OnCreate, read those members only when they fire, so one window can serve many questions in
 * turn.
 */
#include "game/ui/ConfirmWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/localization/LocalizationController.h"
#include "game/ui/WindowManager.h"

namespace zr {

void ConfirmWindow::ShowWindow(const std::string& headerText, std::function<void()> onYes,
                               std::function<void()> onNo, const std::string& yesButtonText) {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) {
        Log::Error("[ConfirmWindow::ShowWindow] No window manager in this scene");
        return;
    }
    ConfirmWindowShowSettings data{headerText, yesButtonText, std::move(onYes), std::move(onNo)};
    manager->ShowWindow<ConfirmWindow>(WindowShowSettings(std::move(data)));
}

void ConfirmWindow::HideWindow() {
    if (WindowManager* manager = WindowManager::Instance()) {
        if (auto* window = manager->GetWindowByType<ConfirmWindow>()) manager->HideWindow(window);
    }
}

void ConfirmWindow::ShowWindow() {
    // Only the header changes here; the yes caption and both callbacks stay as they were.
    if (_header) _header->SetText(LocalizationController::Get(CLOSE_GAME_HEADER_KEY));
}

void ConfirmWindow::OnCreate() {
    if (_yesButton) _yesTap = _yesButton->onClick.Scoped([this] { OnYesClick(); });
    if (_noButton) _noTap = _noButton->onClick.Scoped([this] { OnNoClick(); });
}

void ConfirmWindow::OnShow(const std::any& windowData) {
    // The pointer form of any_cast gives null for a wrong or empty value instead of throwing.
    const auto* data = std::any_cast<ConfirmWindowShowSettings>(&windowData);
    if (!data) {
        Log::Error("[ConfirmWindow::OnShow] windowData is not ConfirmWindowShowSettings");
        // Without this, a tap would run the callbacks left by the previous question.
        _onYesClick = nullptr;
        _onNoClick = nullptr;
        return;
    }
    if (_header) _header->SetText(data->headerText);
    // A question without its own caption must not keep the previous question's one.
    if (_yesButtonText)
        _yesButtonText->SetText(data->yesButtonText.empty() ? LocalizationController::Get(YES_KEY)
                                                            : data->yesButtonText);
    _onYesClick = data->onYesCallback;
    _onNoClick = data->onNoCallback;
}

void ConfirmWindow::OnYesClick() {
    // Copied first: the callback may show the question again with new callbacks.
    auto callback = _onYesClick;
    // Calling an empty std::function throws, and a question may come without a callback.
    if (callback) callback();
    Hide();
}

void ConfirmWindow::OnNoClick() {
    auto callback = _onNoClick;
    if (callback) callback();
    Hide();
}

void ConfirmWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_header", _header);
    in.Ref("_yesButtonText", _yesButtonText);
    in.Ref("_yesButton", _yesButton);
    in.Ref("_noButton", _noButton);
}

}  // namespace zr
