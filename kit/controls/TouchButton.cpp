/*
 * Tracks a finger's hold on a button and lets others ask about it by name. Press and Release keep
 * the state and raise the events, and pointer down and up go through them. Enabled buttons sit in
 * a shared list, which the static queries search in the order they were enabled.
 */
#include "kit/controls/TouchButton.h"

#include <algorithm>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"

namespace zr {
namespace {

// The enabled buttons; each leaves the list when it is disabled or destroyed.
std::vector<TouchButton*>& Enabled() {
    static std::vector<TouchButton*> buttons;
    return buttons;
}

TouchButton* FindButton(std::string_view name) {
    for (TouchButton* button : Enabled())
        if (button->buttonName() == name) return button;
    return nullptr;
}

}  // namespace

void TouchButton::OnEnable() { Enabled().push_back(this); }

void TouchButton::OnDisable() {
    // A button switched off under a finger must not come back held.
    _held = false;
    std::erase(Enabled(), this);
}

// Stays true for the rest of the frame even if the finger has already left.
bool TouchButton::WasPressedThisFrame() const { return _pressFrame == Time::frameCount(); }

bool TouchButton::IsHeld(std::string_view name) {
    TouchButton* button = FindButton(name);
    return button && button->isHeld();
}

bool TouchButton::WasPressed(std::string_view name) {
    TouchButton* button = FindButton(name);
    return button && button->WasPressedThisFrame();
}

void TouchButton::Press() {
    if (_held) return;
    _held = true;
    _pressFrame = Time::frameCount();
    onPress.Raise();
}

void TouchButton::Release(bool click) {
    if (!_held) return;
    _held = false;
    onRelease.Raise();
    if (click) onClick.Raise();
}

void TouchButton::OnPointerDown(PointerEventData&) { Press(); }
// No click from here: OnPointerClick raises it, and passing true would raise onClick twice for one
// tap.
void TouchButton::OnPointerUp(PointerEventData&) { Release(false); }
void TouchButton::OnPointerClick(PointerEventData&) { onClick.Raise(); }

void TouchButton::Deserialize(const FieldReader& in) { in.Read("buttonName", _name); }

}  // namespace zr
