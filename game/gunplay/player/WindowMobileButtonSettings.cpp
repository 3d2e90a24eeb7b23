#include "game/gunplay/player/WindowMobileButtonSettings.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
    if (isShown()) return;
    for (auto& element : _mobileUIElements)
        if (GameObject* control = element.Get()) {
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
}

}  // namespace zr
