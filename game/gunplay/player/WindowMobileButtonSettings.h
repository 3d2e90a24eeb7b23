// The options' window for placing the on-screen controls: while shown, each control can be
// dragged (and does not act) and a "done" button is there to close it; hiding takes the drag
// handlers away and leaves the controls where they were put. Positions live only in the open
// scene.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class Canvas;
class FieldReader;
class MobileButtonPositionSetting;

class WindowMobileButtonSettings : public Component {
public:
    void ShowWindow();
    void HideWindow();
    bool isShown() const { return !_mobileButtonPositionSettings.empty(); }

    // The canvas and the controls, for windows built in code.
    void SetElements(Canvas* canvas, std::vector<GameObject*> elements);

    // Fields: "_canvas", "_mobileUIElements" (paths), "_completeSettingsButton" (path of a Button).
    void Deserialize(const FieldReader& in);

protected:
    void OnDestroy() override { HideWindow(); }

private:
    void HoldControl(GameObject& control);

    Handle<Canvas> _canvas;
    std::vector<Handle<GameObject>> _mobileUIElements;
    Handle<Button> _completeSettingsButton;
    std::vector<Handle<MobileButtonPositionSetting>> _mobileButtonPositionSettings;
    std::vector<Handle<Component>> _heldControls;  // the controls' own handlers, off while moved
    Subscription _complete;
};

}  // namespace zr
