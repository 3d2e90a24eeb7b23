#include "game/ui/BaseWindow.h"

#include "engine/assets/FieldReader.h"
#include "game/ui/WindowManager.h"

namespace zr {

void BaseWindow::SetIsVisible(bool visible) {
    if (windowContent) windowContent->SetActive(visible);
    OnVisible();
    _isVisible = visible;
}

void BaseWindow::Create() {
    if (_created) return;
    _created = true;
    OnCreate();
}

void BaseWindow::Awake() {
    Create();
}

void BaseWindow::Hide() {
    if (WindowManager* manager = WindowManager::Instance()) manager->HideWindow(this);
}

void BaseWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
}

void BaseWindow::ReadBaseWindow(const FieldReader& in) {
    in.Read("IsCanHideWindow", IsCanHideWindow);
    in.Read("IsBackButtonEnabled", IsBackButtonEnabled);
    in.Ref("windowContent", windowContent);
}

}  // namespace zr
