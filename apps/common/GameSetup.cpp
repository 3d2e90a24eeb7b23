/*
 * Install makes one straight pass over the engine: types, resources, profile store, web settings,
 * then the app's own hook, which can therefore rely on all the others. Options left empty or zero
 * keep what is already configured.
 */
#include "apps/common/GameSetup.h"

#include <cstdlib>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "engine/web/WebClient.h"
#include "game/GameTypes.h"
#include "game/config/ConfigWeb.h"

namespace zr {

void GameSetup::Install(Engine& engine, const GameSetupOptions& options) {
    RegisterEngineTypes();
    RegisterGameTypes();
    Resources::SetRoot(options.assetsDir);
    Resources::InstallSceneSource(engine.scenes());
    std::unique_ptr<SettingsStore> profile = SqliteSettingsStore::Open(options.dataDir / "profile.db");
    // The wrapper takes over the opened store, and what it returns is what Prefs receives.
    if (options.wrapProfile) profile = options.wrapProfile(std::move(profile));
    Prefs::Install(std::move(profile));
    if (!options.configRoot.empty()) ConfigWeb::SetRootAddress(options.configRoot);
    if (options.webTimeoutSeconds > 0)
        engine.Service<WebClient>().settings().totalTimeoutSeconds = options.webTimeoutSeconds;
    if (options.afterSetup) options.afterSetup();
}

std::filesystem::path GameSetup::DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the result would be the relative
    // path "zrgame".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zrgame";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zrgame";
    return std::filesystem::current_path() / "zrgame-data";
}

}  // namespace zr
