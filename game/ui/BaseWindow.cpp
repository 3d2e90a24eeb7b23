/*
 * Carries the shared window life cycle: creation takes effect once, whether Awake or an outside
 * call to Create comes first, and closing goes through the window manager rather than changing any
 * state here.
 */
#include "game/ui/BaseWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "game/ui/WindowManager.h"

namespace zr {

void BaseWindow::SetIsVisible(bool visible) {
    if (windowContent) windowContent->SetActive(visible);
    // OnVisible runs before the flag changes, so isVisible() still gives the old value inside it.
    OnVisible();
    _isVisible = visible;
}

void BaseWindow::Create() {
    if (_created) return;
    _created = true;
    if (_closeButton) _closeTap = _closeButton->onClick.Scoped([this] { Hide(); });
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
    in.Ref("_closeButton", _closeButton);
}

}  // namespace zr
