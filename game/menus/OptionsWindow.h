// The player's options: look and aiming sensitivity, music and sound volume (heard at once while
// the sliders move), auto-shoot and auto-aim, and the interface language. Apply stores them all
// and closes; Reset puts back what is stored.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class ColorChanger;
class FieldReader;
class Label;
class Slider;
class ToggleSlider;

// One entry of the language list: the language's own name, selected or not.
class LanguageItem : public Component {
public:
    Event<const std::string&> OnSelected;

    void Init(const std::string& language);
    void SetSelected(bool selected);
    const std::string& language() const { return _language; }

    void Deserialize(const FieldReader& in);

private:
    std::string _language;
    Handle<Button> _button;
    Handle<Label> _name;
    Handle<ColorChanger> _colors;
    Subscription _tap;
};

class OptionsWindow : public BaseWindow {
public:
    static constexpr float MinSensitivity = 0.05f;
    static constexpr float MaxBackgroundVolume = 0.3f;
    static constexpr std::string_view LanguageNameKey = "ui.language.name";

    // Opens the options window of the scene.
    static void Show();

    void OnShow(const std::any& windowData) override;
    void Apply();
    void Reset();
    void SelectLanguage(const std::string& language);

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    void FillControls();
    void BuildLanguageList();
    void ShowLanguage(const std::string& language);

    Handle<Slider> _sensitivitySlider;
    Handle<Slider> _aimSensitivitySlider;
    Handle<Slider> _backgroundVolumeSlider;
    Handle<Slider> _volumeSlider;
    Handle<ToggleSlider> _autoShootToggle;
    Handle<ToggleSlider> _autoAimToggle;
    Handle<GameObject> _languageSettings;  // the list's container
    std::string _languageItemTemplate;     // prefab path of one entry
    Handle<Label> _versionText;
    Handle<Button> _applyButton;
    Handle<Button> _resetButton;
    std::vector<Handle<LanguageItem>> _languages;
    std::vector<Subscription> _subscriptions;
};

}  // namespace zr
