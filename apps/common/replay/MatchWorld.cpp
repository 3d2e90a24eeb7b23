/*
 * Puts an engine into the state a recorded match began in, then loads its map. Prepare does the
 * work that needs no replay (types, resources, profile, navigation cache) and has to come first,
 * since Start looks up the map in the game data. Start then restores configuration, battle, random
 * numbers, clock and held input, all before the scene loads, so that objects built by the load
 * already see them. The controls and the per-frame events are not applied here.
 */
#include "apps/common/replay/MatchWorld.h"

#include "apps/common/replay/ReplayProfile.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/world/MapNavigation.h"
#include "game/GameTypes.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"

namespace zr {
namespace {

void ApplyConfig(const MatchReplay& replay) {
    const MatchReplay::Config& c = replay.config;
    ConfigWeb::Data().BotsSettings.DamageCoefficient = c.botDamage;
    zr_GameData& data = *zr_GameData::Instance();
    data.MatchDurationSecond = c.matchSeconds;
    // The recorded mode is left with one goal to choose from, the recorded one; other modes keep
    // their lists.
    for (GameModesEnabled& mode : data.gameModes)
        if (mode.gameMode == replay.mode) mode.GameGoalsOptions = {c.goal};
    data.tweakCoefficient = c.tweakCoefficient;
    data.tweakZoneWidth = c.tweakZoneWidth;
    data.stickingCoefficient = c.stickingCoefficient;
    data.maxAimSpeed = c.maxAimSpeed;
    data.extraAimDistance = c.extraAimDistance;
    data.DefaultSettings.DefaultSensitivity = c.defaultSensitivity;
    data.DefaultSettings.DefaultSensitivityAim = c.defaultSensitivityAim;
}

void SetClock(Engine& engine, const MatchReplay::Clock& k) {
    TimeState& t = engine.time();
    t.time = k.time;
    t.unscaledTime = k.unscaledTime;
    t.realtimeSinceStartup = k.realtimeSinceStartup;
    t.fixedTime = k.fixedTime;
    t.frameCount = k.frameCount;
    t.timeScale = k.timeScale;
    t.deltaTime = k.deltaTime;
    t.unscaledDeltaTime = k.unscaledDeltaTime;
    // The routines are given the same frame and times, so that they and the engine's clock agree
    // from the first frame on.
    engine.routines().SetNow({k.frameCount, k.time, k.realtimeSinceStartup});
}

}  // namespace

// The profile comes ready from the caller and passes to Prefs; dataDir serves only for the
// navigation cache.
void MatchWorld::Prepare(Engine& engine, const std::filesystem::path& assetsDir,
                         const std::filesystem::path& dataDir, std::unique_ptr<SettingsStore> profile) {
    RegisterEngineTypes();
    RegisterGameTypes();
    // The match is read where it ends; no menu comes after it.
    zr_GameManager::SetResultsScreen({});
    Resources::SetRoot(assetsDir);
    Resources::InstallSceneSource(engine.scenes());
    Prefs::Install(std::move(profile));
    MapNavigation::SetCacheDirectory(dataDir / "NavMeshCache");
}

// An index outside the list gives an empty name, which Start reports as an error: with five maps,
// both -1 and 5 do so.
std::string MatchWorld::SceneOf(int index) {
    const auto& maps = zr_GameData::Instance()->AllScenes;
    return index >= 0 && index < static_cast<int>(maps.size())
               ? maps[static_cast<std::size_t>(index)].RealSceneName
               : std::string();
}

// On false, error tells why, but what was set up to that point stays: with an unknown map, the
// configuration, platform and language have already changed.
bool MatchWorld::Start(Engine& engine, const MatchReplay& replay, std::string& error) {
    // The configuration goes in before anything reads it; the game data is built from it.
    ApplyConfig(replay);
    GameSettings::Instance()->ForceMobilePlatform = replay.mobile;
    LocalizationController::Language().SetValue(replay.language);
    const std::string scene = SceneOf(replay.map);
    if (scene.empty()) {
        error = "the replay's map " + std::to_string(replay.map) + " is not in the game data";
        return false;
    }
    BattleData::currentGameMode = replay.mode;
    BattleData::currentMapIndex = replay.map;
    BattleData::currentMissionNumber = replay.mission;
    BattleData::isValiantMode = replay.valiant;
    // This first load finds damaged state before any scene work begins. The handler below loads it
    // again, because steps in between may draw numbers; it runs on the same event in which
    // MatchRecorder::Begin saved the state.
    if (!Random::LoadState(replay.random)) {
        error = "the replay is damaged (the state of its random numbers does not read)";
        return false;
    }
    SetClock(engine, replay.clock);
    InputSystem& input = engine.Service<InputSystem>();
    // Applied straight to the input system rather than through a driver, so the keys are already
    // down when the scene loads.
    for (const InputEvent& held : replay.held) held.ApplyTo(input);
    // The random numbers stand where they stood when the recorded map began to build.
    auto reseed =
        engine.scenes().sceneLoading.Scoped([&](const std::string&) { Random::LoadState(replay.random); });
    if (!engine.scenes().LoadSceneNow(scene)) {
        error = "the replay's map scene \"" + scene + "\" could not be loaded";
        return false;
    }
    return true;
}

}  // namespace zr
