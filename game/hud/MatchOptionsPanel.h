// The options a phone player opens during a match, over the match's own controls: from there
// the on-screen controls can be moved (WindowMobileButtonSettings), where they stay for the rest
// of the match. The match goes on meanwhile.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;
class WindowMobileButtonSettings;

class MatchOptionsPanel : public Component {
public:
    void Open();
    void Close();
    // Closes the options and lets the controls be moved until the window's "done" button.
    void MoveButtons();

    // Fields: "_openButton", "_moveButtonsButton", "_closeButton" (paths of Buttons), "_panel"
    // (the options' object), "_buttonSettings" (a WindowMobileButtonSettings).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override { _taps.clear(); }

private:
    Handle<Button> _openButton, _moveButtonsButton, _closeButton;
    Handle<GameObject> _panel;
    Handle<WindowMobileButtonSettings> _buttonSettings;
    std::vector<Subscription> _taps;
};

}  // namespace zr
