/*
 * Shows and hides one options panel from button clicks, and leads from it to the window for moving
 * the controls. The click subscriptions live in _taps and end when the component is destroyed.
 */
#include "game/hud/MatchOptionsPanel.h"

#include "engine/assets/FieldReader.h"
#include "game/gunplay/player/WindowMobileButtonSettings.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void MatchOptionsPanel::Deserialize(const FieldReader& in) {
    in.Ref("_openButton", _openButton);
    in.Ref("_moveButtonsButton", _moveButtonsButton);
    in.Ref("_closeButton", _closeButton);
    in.Ref("_panel", _panel);
    in.Ref("_buttonSettings", _buttonSettings);
}

void MatchOptionsPanel::Awake() {
    // Starts hidden, whatever state the scene saved it in.
    SetShown(_panel, false);
    _taps.push_back(BindClick(_openButton, [this] { Open(); }));
    _taps.push_back(BindClick(_moveButtonsButton, [this] { MoveButtons(); }));
    _taps.push_back(BindClick(_closeButton, [this] { Close(); }));
}

void MatchOptionsPanel::Open() {
    SetShown(_panel, true);
}

void MatchOptionsPanel::Close() {
    SetShown(_panel, false);
}

void MatchOptionsPanel::MoveButtons() {
    // The options close even if no settings window is configured.
    Close();
    if (WindowMobileButtonSettings* settings = _buttonSettings.Get()) settings->ShowWindow();
}

}  // namespace zr
