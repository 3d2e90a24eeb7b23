/*
 * Caches the player's options in one state object and writes each change straight to the store.
 * Accessors go through State(), which runs InitSettings on first use; that fills the fields from
 * stored values, or from defaults that partly come from the remote configuration. The
 * configuration therefore has to be in place before the first access, as a later one does not
 * alter values already loaded. The match count is kept in DataStorage, the other options in Prefs.
 */
#include "game/config/GameOptions.h"

#include <limits>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/config/ConfigWeb.h"
#include "game/config/DefineHelper.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/storage/DataStorage.h"
#include "game/storage/MathExtensions.h"

namespace zr {
namespace {

struct OptionsState {
    bool initialised = false;
    float xSensitivity = 0;
    float aimSensitivity = 0;
    float volume = 1;
    int mutedVolumePriority = 0;
    float backgroundVolume = 0.3f;
    bool isAutoAim = false;
    bool isAutoShoot = false;
    int battleCount = 0;
};

int StoredBattleCount() {
    return DataStorage::Instance().GetCounter(GameOptions::BattleCountKey, 0, 0,
                                              std::numeric_limits<int>::max());
}

// Gives the state without loading it, as InitSettings and the callbacks below need; going through
// State() there could start a load.
OptionsState& RawState() {
    static OptionsState* state = [] {
        auto* s = new OptionsState();
        StaticState::Register([] { RawState() = OptionsState{}; });
        // The count is saved with a match's result, and taken back with it.
        DataStorage::RegisterReload([] {
            // Before the first load there is nothing to refresh, as InitSettings will read the
            // count itself.
            if (RawState().initialised) RawState().battleCount = StoredBattleCount();
        });
        return s;
    }();
    return *state;
}

OptionsState& State() {
    OptionsState& state = RawState();
    if (!state.initialised) GameOptions::InitSettings();
    return state;
}

std::string DeviceLanguageName() {
    std::string name = SystemLanguageName(Application::systemLanguage());
    if (name == "Ukrainian" || name == "Byelorussian" || name == "Belarusian") return "Russian";
    return name;
}

}  // namespace

float GameOptions::XSensitivity() { return State().xSensitivity; }
// Only the horizontal value is stored, so SetSensitivity moves both: 2 gives 1.4 here.
float GameOptions::YSensitivity() { return State().xSensitivity * 0.7f; }
float GameOptions::AimSensitivity() { return State().aimSensitivity; }
float GameOptions::Volume() { return State().volume; }
float GameOptions::BackgroundVolume() { return State().backgroundVolume; }
bool GameOptions::IsAutoAim() { return State().isAutoAim; }
bool GameOptions::IsAutoShoot() { return State().isAutoShoot; }
int GameOptions::BattleCount() { return State().battleCount; }

void GameOptions::InitSettings() {
    OptionsState& state = RawState();
    // Set before the loading, so that a call below that comes back to State() does not start
    // InitSettings again; it would see fields not yet filled.
    state.initialised = true;
    // The look defaults are the remote configuration's pair for this kind of platform.
    bool mobile = DefineHelper::IsMobilePlatform();
    const auto& look = ConfigWeb::Data().SensitivitySettings;
    float sensitivity = mobile ? look.DefaultSensitivityMobile : look.DefaultSensitivity;
    float aimSensitivity = mobile ? look.DefaultSensitivityAimMobile : look.DefaultSensitivityAim;
    float volume = zr_GameData::Instance()->DefaultSettings.DefaultVolume;

    state.xSensitivity = Prefs::GetFloat(SensitivityKey, sensitivity);
    state.aimSensitivity = Prefs::GetFloat(AimSensitivityKey, aimSensitivity);
    state.volume = Prefs::GetFloat(VolumeKey, volume);
    state.backgroundVolume = Prefs::GetFloat(BackgroundVolumeKey, 0.3f);
    // Only a stored 1 means on. Without a stored value both switches start on for mobile and off
    // elsewhere.
    state.isAutoAim = Prefs::GetInt(AutoAimKey, mobile ? 1 : 0) == 1;
    state.isAutoShoot = Prefs::GetInt(AutoShootKey, mobile ? 1 : 0) == 1;
    state.battleCount = StoredBattleCount();
    LoadStoreLanguages();
}

void GameOptions::LoadStoreLanguages() {
    // A stored language wins, so the device language is consulted only when none can be loaded.
    if (LocalizationController::LoadStoredLanguage()) return;
    std::string name = DeviceLanguageName();
    // An unknown language is left alone and asked again at the next start.
    if (!LocalizationController::IsKnownLanguage(name)) return;
    // This has to precede SaveLanguage, which reads the name back from the controller.
    LocalizationController::Language().SetValue(name);
    SaveLanguage();
}

void GameOptions::SaveLanguage() { Prefs::SetString(LanguageKey, LocalizationController::Language().Value()); }

void GameOptions::SetVolume(float volume) {
    State().volume = volume;
    Prefs::SetFloat(VolumeKey, volume);
}

void GameOptions::SetBackgroundsVolume(float volume) {
    State().backgroundVolume = volume;
    Prefs::SetFloat(BackgroundVolumeKey, volume);
}

void GameOptions::SetSensitivity(float sensitivity) {
    State().xSensitivity = sensitivity;
    Prefs::SetFloat(SensitivityKey, sensitivity);
}

void GameOptions::SetAimSensitivity(float sensitivity) {
    State().aimSensitivity = sensitivity;
    Prefs::SetFloat(AimSensitivityKey, sensitivity);
}

void GameOptions::SetAutoShoot(bool enabled) {
    State().isAutoShoot = enabled;
    Prefs::SetInt(AutoShootKey, enabled ? 1 : 0);
}

void GameOptions::SetAutoAim(bool enabled) {
    State().isAutoAim = enabled;
    Prefs::SetInt(AutoAimKey, enabled ? 1 : 0);
}

void GameOptions::BattleEnd() {
    OptionsState& state = State();
    state.battleCount = MathExtensions::SaturatingAdd(state.battleCount, 1);
    DataStorage::Instance().Save(BattleCountKey, state.battleCount);
}

void GameOptions::MuteVolume(bool isMute, int priority) {
    OptionsState& state = State();
    // After a mute at 2, an unmute at 1 returns here, while an unmute at 2 or 3 passes and resets
    // the priority to 0. The stored priority never drops below 0, so a negative one is always
    // ignored.
    if (priority < state.mutedVolumePriority) return;
    state.mutedVolumePriority = isMute ? priority : 0;
    // Unmuting applies the volume option as it is now, including a change made during the mute.
    AudioListener::SetVolume(isMute ? 0.0f : state.volume);
}

}  // namespace zr
