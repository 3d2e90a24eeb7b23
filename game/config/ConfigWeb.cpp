/*
 * Keeps one process-wide configuration record and the server addresses it depends on, all in a
 * single state object. The record is built on first access from the game settings, and SetData
 * then swaps in another one. The root address feeds both the built-in record's WebHost and the
 * file address, so an override belongs before SetFileAddress. The game data gets its aim and look
 * tuning through a function installed here.
 */
#include "game/config/ConfigWeb.h"

#include <memory>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/StaticState.h"
#include "engine/web/WebAddress.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/match/zr_GameData.h"

namespace zr {
namespace {

struct ConfigState {
    std::optional<std::string> rootOverride;
    std::unique_ptr<ConfigWebData> data;  // created on first use: its defaults read the settings
    // Set by SetData; it stops a later SetRootAddress from throwing away a supplied record.
    bool replaced = false;
    bool loaded = false;
    std::string fileAddress;
};

ConfigState& State() {
    static ConfigState* state = [] {
        auto* s = new ConfigState();
        // The callback assigns over the same object, so State() keeps returning the same reference
        // after a reset.
        StaticState::Register([] { State() = ConfigState{}; });
        return s;
    }();
    return *state;
}

std::string WithTrailingSlash(const std::string& address) {
    return WebAddress::Join(address, "");
}

// The game data copies its auto-aim tuning and default sensitivities from here when it is built.
zr_GameData::RemoteTuning TuningFromConfig() {
    const ConfigWebData& data = ConfigWeb::Data();
    const auto& aim = data.AutoAimSettings;
    const auto& look = data.SensitivitySettings;
    bool mobile = DefineHelper::IsMobilePlatform();
    zr_GameData::RemoteTuning tuning;
    tuning.tweakCoefficient = aim.TweakCoefficient;
    tuning.tweakZoneWidth = aim.TweakZoneWidth;
    tuning.stickingCoefficient = aim.StickingCoefficient;
    tuning.maxAimSpeed = aim.MaxAimSpeed;
    tuning.extraAimDistance = aim.ExtraAimDistance;
    tuning.defaultSensitivity = mobile ? look.DefaultSensitivityMobile : look.DefaultSensitivity;
    tuning.defaultSensitivityAim = mobile ? look.DefaultSensitivityAimMobile : look.DefaultSensitivityAim;
    return tuning;
}

[[maybe_unused]] const bool kTuningInstalled = [] {
    // Hands over the function rather than values, so each call of it reads the record then in
    // force.
    zr_GameData::SetRemoteTuningSource(&TuningFromConfig);
    return true;
}();

}  // namespace

std::string ConfigWeb::RootAddress() {
    if (State().rootOverride) return *State().rootOverride;
    return WithTrailingSlash(GameSettings::Instance()->ConfigRootAddress);
}

void ConfigWeb::SetRootAddress(std::string address) {
    ConfigState& state = State();
    state.rootOverride = WithTrailingSlash(std::move(address));
    // Data() rebuilds the dropped record with a WebHost derived from the new settings. References
    // from Data() do not survive this or SetData.
    if (!state.replaced) state.data.reset();
}

std::string ConfigWeb::DefaultWebHost() {
    const std::string& backend = GameSettings::Instance()->WebHostAddress;
    return backend.empty() ? RootAddress() : backend;
}

ConfigWebData& ConfigWeb::Data() {
    ConfigState& state = State();
    if (!state.data) state.data = std::make_unique<ConfigWebData>();
    return *state.data;
}

void ConfigWeb::SetData(ConfigWebData data) {
    State().data = std::make_unique<ConfigWebData>(std::move(data));
    State().replaced = true;
}

bool ConfigWeb::IsLoaded() { return State().loaded; }
void ConfigWeb::SetIsLoaded(bool loaded) { State().loaded = loaded; }

std::string ConfigWeb::FileName(Store store) { return Format("Config_VX7_{0}.json", StoreName(store)); }

const std::string& ConfigWeb::FileAddress() { return State().fileAddress; }

void ConfigWeb::SetFileAddress(Store store) {
    // This is a snapshot: a later SetRootAddress leaves it unchanged until this is called again.
    State().fileAddress = WebAddress::Join(RootAddress(), FileName(store));
}

}  // namespace zr
