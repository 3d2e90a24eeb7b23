// Base of every menu window. The window manager creates each window once per scene and then only
// shows and hides it: shown windows sit on its stack, and only the visible ones show their
// content. Derived windows put their set-up in OnCreate (run once, when the window is created)
// and react in OnShow / OnHide / OnVisible.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;

class BaseWindow : public Component {
public:
    // The back key may close this window.
    bool IsCanHideWindow = true;
    // On the window manager's stack.
    bool isShown = false;
    // The child holding the visible content; hidden while another window covers this one.
    Handle<GameObject> windowContent;
    bool IsBackButtonEnabled = true;

    bool isVisible() const { return _isVisible; }
    // Shows or hides windowContent, then calls OnVisible.
    void SetIsVisible(bool visible);

    // Runs OnCreate the first time only; the window manager calls it right after creating the
    // window (Awake calls it too, for a window made active).
    void Create();

    virtual void OnVisible() {}
    // Asks the window manager to hide this window.
    virtual void Hide();
    virtual void OnShow(const std::any& windowData) { (void)windowData; }
    virtual void OnHide() {}
    // An overlay (a question, the rate request) leaves the window below it visible.
    virtual bool IsOverlayWindow() const { return false; }

    void Deserialize(const FieldReader& in);

protected:
    // The creation step: once, before the first show.
    virtual void OnCreate() {}
    void Awake() override;
    // Reads the base fields; derived windows call it from their Deserialize. "_closeButton",
    // when given, hides the window when tapped.
    void ReadBaseWindow(const FieldReader& in);

private:
    bool _isVisible = false;
    bool _created = false;
    Handle<Button> _closeButton;
    Subscription _closeTap;
};

}  // namespace zr
