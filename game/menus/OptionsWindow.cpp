/*
 * Connects the option controls to GameOptions and to the live audio and language settings.
 * OnCreate fills the controls before it subscribes to the sliders; from then on, moving a volume
 * slider or picking a language acts at once on the running game, without a write to GameOptions
 * here. Apply writes the controls' values to GameOptions, and Reset reads them back into both the
 * controls and the live settings. Sensitivities and toggles have no live effect here and wait for
 * Apply.
 */
#include "game/menus/OptionsWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameOptions.h"
#include "game/config/GameSettings.h"
#include "game/gunplay/audio/zr_AudioController.h"
#include "game/localization/ArabicFixer.h"
#include "game/localization/LocalizationController.h"
#include "game/ui/ColorChanger.h"
#include "game/ui/ToggleSlider.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"

namespace zr {

// The name falls back to the language identifier when the table lacks the name key, has no entry
// for this language or holds an empty text. _language keeps the identifier, and that is what
// OnSelected raises, not the displayed name.
void LanguageItem::Init(const std::string& language) {
    _language = language;
    // Each language is listed under its own name, whatever the interface language is.
    const auto& table = LocalizationController::KeysValues();
    std::string name = language;
    if (auto key = table.find(OptionsWindow::LanguageNameKey); key != table.end())
        if (auto text = key->second.find(language); text != key->second.end() && !text->second.empty())
            name = text->second;
    if (language == LocalizationController::ArabicLanguage) name = ArabicFixer::Fix(name);
    SetText(_name, name);
    _tap = BindClick(_button, [this] { OnSelected.Raise(_language); });
}

void LanguageItem::SetSelected(bool selected) {
    // The selected entry cannot be tapped, so the current language is not picked a second time.
    if (_button) _button->SetInteractable(!selected);
    if (_colors) _colors->Change(selected);
}

void LanguageItem::Deserialize(const FieldReader& in) {
    in.Ref("_button", _button);
    in.Ref("_name", _name);
    in.Ref("_colors", _colors);
}

void OptionsWindow::Show() {
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<OptionsWindow>();
}

void OptionsWindow::OnCreate() {
    FillControls();
    BuildLanguageList();
    SetText(_versionText, GameSettings::Instance()->GetFullVersionName() + " m:" +
                              (DefineHelper::IsMobilePlatform() ? "True" : "False"));
    if (_volumeSlider)
        _subscriptions.push_back(_volumeSlider->onValueChanged.Scoped([](float v) { AudioListener::SetVolume(v); }));
    if (_backgroundVolumeSlider)
        _subscriptions.push_back(_backgroundVolumeSlider->onValueChanged.Scoped([](float v) {
            if (zr_AudioController* audio = zr_AudioController::Instance()) audio->SetBackgroundVolume(v);
        }));
    _subscriptions.push_back(BindClick(_applyButton, [this] { Apply(); }));
    _subscriptions.push_back(BindClick(_resetButton, [this] { Reset(); }));
}

// BuildLanguageList marks no entry as selected, so the current language is marked here, at each
// showing.
void OptionsWindow::OnShow(const std::any&) {
    ShowLanguage(LocalizationController::Language().Value());
}

void OptionsWindow::FillControls() {
    // Values go in without notifying, so filling does not set off the live volume handlers; Reset
    // has to set both volumes itself for that reason.
    auto fill = [](const Handle<Slider>& slider, float value) {
        if (slider) slider->SetValueWithoutNotify(value);
    };
    // The lower bound is set before the values are filled in, and keeps both sensitivities from
    // being dragged down to zero.
    for (const Handle<Slider>& slider : {_sensitivitySlider, _aimSensitivitySlider})
        if (slider) slider->SetMinValue(MinSensitivity);
    fill(_sensitivitySlider, GameOptions::XSensitivity());
    fill(_aimSensitivitySlider, GameOptions::AimSensitivity());
    // Without an audio controller this slider is left unfilled, and Apply makes the same test so
    // that a value never loaded from the options is not stored over them.
    if (_backgroundVolumeSlider && zr_AudioController::Instance()) {
        _backgroundVolumeSlider->SetMaxValue(MaxBackgroundVolume);
        fill(_backgroundVolumeSlider, GameOptions::BackgroundVolume());
    }
    fill(_volumeSlider, GameOptions::Volume());
    if (_autoShootToggle) _autoShootToggle->SetState(GameOptions::IsAutoShoot());
    if (_autoAimToggle) _autoAimToggle->SetState(GameOptions::IsAutoAim());
}

void OptionsWindow::BuildLanguageList() {
    if (!_languageSettings) return;
    for (const std::string& language : LocalizationController::KnownLanguages()) {
        GameObject* entry = Resources::Instantiate(_languageItemTemplate, &_languageSettings->transform());
        auto* item = entry ? entry->GetComponent<LanguageItem>() : nullptr;
        // An entry that was not created or carries no LanguageItem is skipped, and the remaining
        // languages are still listed.
        if (!item) continue;
        entry->SetName(language);
        item->Init(language);
        _subscriptions.push_back(item->OnSelected.Scoped([this](const std::string& l) { SelectLanguage(l); }));
        _languages.emplace_back(item);
    }
}

// Changes the language of the running game at once; storing it is left to SaveLanguage in Apply,
// and until then Reset can bring the stored one back.
void OptionsWindow::SelectLanguage(const std::string& language) {
    ShowLanguage(language);
    LocalizationController::Language().SetValue(language);
}

void OptionsWindow::ShowLanguage(const std::string& language) {
    for (auto& item : _languages)
        if (item) item->SetSelected(item->language() == language);
}

void OptionsWindow::Apply() {
    if (_volumeSlider) GameOptions::SetVolume(_volumeSlider->value());
    if (_backgroundVolumeSlider && zr_AudioController::Instance())
        GameOptions::SetBackgroundsVolume(_backgroundVolumeSlider->value());
    if (_sensitivitySlider) GameOptions::SetSensitivity(_sensitivitySlider->value());
    if (_aimSensitivitySlider) GameOptions::SetAimSensitivity(_aimSensitivitySlider->value());
    if (_autoShootToggle) GameOptions::SetAutoShoot(_autoShootToggle->IsOn());
    if (_autoAimToggle) GameOptions::SetAutoAim(_autoAimToggle->IsOn());
    // The language was already set when it was picked, so it needs saving alone, with no value to
    // read from a control.
    GameOptions::SaveLanguage();
    Hide();
}

void OptionsWindow::Reset() {
    FillControls();
    AudioListener::SetVolume(GameOptions::Volume());
    if (zr_AudioController* audio = zr_AudioController::Instance())
        audio->SetBackgroundVolume(GameOptions::BackgroundVolume());
    // The stored language too, so a language picked but not applied is undone.
    LocalizationController::LoadStoredLanguage();
    // Read after the reload, since the stored language may differ from the entry marked so far.
    ShowLanguage(LocalizationController::Language().Value());
}

void OptionsWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_sensitivitySlider", _sensitivitySlider);
    in.Ref("_aimSensitivitySlider", _aimSensitivitySlider);
    in.Ref("_backgroundVolumeSlider", _backgroundVolumeSlider);
    in.Ref("_volumeSlider", _volumeSlider);
    in.Ref("_autoShootToggle", _autoShootToggle);
    in.Ref("_autoAimToggle", _autoAimToggle);
    in.Ref("_languageSettings", _languageSettings);
    in.Read("_languageItemTemplate", _languageItemTemplate);
    in.Ref("_versionText", _versionText);
    in.Ref("_applyButton", _applyButton);
    in.Ref("_resetButton", _resetButton);
}

}  // namespace zr
