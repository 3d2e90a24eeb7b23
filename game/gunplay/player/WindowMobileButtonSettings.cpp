/*
 * Switches a set of on-screen controls between normal use and being dragged. ShowWindow disables
 * each control's press handlers and adds a drag handler; HideWindow destroys the drag handlers and
 * enables what was disabled. The list of drag handlers doubles as the shown state, and HideWindow
 * runs on the done button, on a direct call or on destruction.
 */
#include "game/gunplay/player/WindowMobileButtonSettings.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandlers.h"
#include "game/gunplay/player/MobileButtonPositionSetting.h"

namespace zr {

void WindowMobileButtonSettings::Deserialize(const FieldReader& in) {
    in.Ref("_canvas", _canvas);
    in.RefArray("_mobileUIElements", _mobileUIElements);
    in.Ref("_completeSettingsButton", _completeSettingsButton);
}

void WindowMobileButtonSettings::SetElements(Canvas* canvas, std::vector<GameObject*> elements) {
    _canvas = canvas;
    _mobileUIElements.clear();
    for (GameObject* element : elements) _mobileUIElements.emplace_back(element);
}

void WindowMobileButtonSettings::ShowWindow() {
    if (Button* done = _completeSettingsButton.Get()) {
        done->gameObject().SetActive(true);
        _complete = done->onClick.Scoped([this] { HideWindow(); });
    }
    // A repeated call stops here; otherwise the controls would get a second drag handler each.
    if (isShown()) return;
    for (auto& element : _mobileUIElements)
        if (GameObject* control = element.Get()) {
            HoldControl(*control);
            auto* handler = control->AddComponent<MobileButtonPositionSetting>();
            handler->SetCanvas(_canvas.Get());
            _mobileButtonPositionSettings.emplace_back(handler);
        }
}

void WindowMobileButtonSettings::HideWindow() {
    _complete.Reset();
    if (Button* done = _completeSettingsButton.Get()) done->gameObject().SetActive(false);
    for (auto& handler : _mobileButtonPositionSettings) Object::Destroy(handler.Get());
    _mobileButtonPositionSettings.clear();
    for (auto& held : _heldControls)
        if (Component* control = held.Get()) control->SetEnabled(true);
    // With both lists emptied, a further HideWindow, such as the one on destruction, has nothing
    // to restore.
    _heldControls.clear();
}

// A control being dragged into place must not act (fire, jump, walk) under the finger.
void WindowMobileButtonSettings::HoldControl(GameObject& control) {
    for (Component* component : control.GetComponents<Component>())
        if (dynamic_cast<IPointerDownHandler*>(component) && component->enabled()) {
            component->SetEnabled(false);
            _heldControls.emplace_back(component);
        }
}

}  // namespace zr
