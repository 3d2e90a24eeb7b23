// The player's own options: volumes, look sensitivities, auto-aim and auto-shoot, the interface
// language and the number of finished matches. Loaded from the settings store at first use and
// written through at every change.
#pragma once

#include <string_view>

namespace zr {

class GameOptions {
public:
    static constexpr std::string_view LanguageKey = "language";
    static constexpr std::string_view VolumeKey = "zolt.settings.volume";
    static constexpr std::string_view BackgroundVolumeKey = "zolt.settings.backvolume";
    static constexpr std::string_view SensitivityKey = "zolt.settings.sensitivity";
    static constexpr std::string_view AimSensitivityKey = "zolt.settings.sensitivity.aim";
    static constexpr std::string_view AutoAimKey = "zolt.settings.autoaim";
    static constexpr std::string_view AutoShootKey = "zolt.settings.autoshoot";
    static constexpr std::string_view BattleCountKey = "BattleCount";

    static float XSensitivity();
    static float YSensitivity();  // XSensitivity × 0.7
    static float AimSensitivity();
    static float Volume();
    static float BackgroundVolume();
    static bool IsAutoAim();
    static bool IsAutoShoot();
    static int BattleCount();

    // Loads every stored option (defaults for the absent ones), then chooses the language.
    static void InitSettings();
    // The stored language, else the device's language when the localisation knows it (Ukrainian
    // and Belarusian devices get Russian); otherwise the localisation keeps its default.
    static void LoadStoreLanguages();
    // Stores the current interface language under "language".
    static void SaveLanguage();

    static void SetVolume(float volume);
    static void SetBackgroundsVolume(float volume);
    static void SetSensitivity(float sensitivity);
    static void SetAimSensitivity(float sensitivity);
    static void SetAutoShoot(bool enabled);
    static void SetAutoAim(bool enabled);
    // One more finished match, stored.
    static void BattleEnd();

    // Mutes or unmutes the whole game's audio listener. A call of lower priority than the mute
    // in force is ignored, so a higher-priority mute cannot be lifted by a lower-priority unmute.
    static void MuteVolume(bool isMute, int priority);
};

}  // namespace zr
