/*
 * Turns a failed save into a one-time notice. TellIfNeeded passes the storage's last failure to
 * the window manager as show data, and OnShow picks the localised text from it. The flag behind
 * Told lives outside the window, so it does not go with the scene.
 */
#include "game/ui/SaveFailedWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/StaticState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/localization/LocalizationController.h"
#include "game/storage/DataStorage.h"
#include "game/ui/WindowManager.h"

namespace zr {
namespace {

bool& Told() {
    static bool* told = [] {
        auto* t = new bool(false);
        StaticState::Register([] { Told() = false; });
        return t;
    }();
    return *told;
}

std::string_view TextKey(SaveProblem problem) {
    switch (problem) {
        case SaveProblem::OutOfSpace:
            return SaveFailedWindow::OutOfSpaceKey;
        case SaveProblem::ReadOnly:
            return SaveFailedWindow::ReadOnlyKey;
        case SaveProblem::None:
        case SaveProblem::Other:
            break;
    }
    return SaveFailedWindow::OtherKey;
}

}  // namespace

bool SaveFailedWindow::WasTold() {
    return Told();
}

void SaveFailedWindow::TellIfNeeded() {
    const DataStorage& storage = DataStorage::Instance();
    WindowManager* manager = WindowManager::Instance();
    // The window lookup comes last because it logs an error for an unregistered type. Without a
    // manager or window the flag stays false, so a later call can still show the notice.
    if (Told() || storage.FailedSaves() == 0 || !manager || !manager->GetWindowByType<SaveFailedWindow>())
        return;
    Told() = true;
    manager->ShowWindow<SaveFailedWindow>(WindowShowSettings(storage.LastFailure()));
}

void SaveFailedWindow::OnCreate() {
    if (_okButton) _okTap = _okButton->onClick.Scoped([this] { Hide(); });
}

void SaveFailedWindow::OnShow(const std::any& windowData) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a show
    // without data gets the general text.
    const auto* problem = std::any_cast<SaveProblem>(&windowData);
    if (_header)
        _header->SetText(LocalizationController::Get(TextKey(problem ? *problem : SaveProblem::Other)));
}

void SaveFailedWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_header", _header);
    in.Ref("_okButton", _okButton);
}

}  // namespace zr
