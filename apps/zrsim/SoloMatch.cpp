/*
 * Runs a match without bots and turns its outcome into an exit code. The constructor prepares
 * logging, types, assets and settings before any scene is loaded, Load chooses the map and loads
 * it, RunUntil ticks the engine, and Finish judges the run. The counts kept by the log sink span
 * all of these steps, so a single logged warning is enough to make a finished run return 1.
 */
#include "apps/zrsim/SoloMatch.h"

#include <cstdio>
#include <memory>
#include <numeric>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/world/MapNavigation.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/WeaponData.h"

namespace zr {

// The options are held by reference, so they must outlive this object. The sink is added before
// the types are registered, so warnings logged during the set-up count too.
SoloMatch::SoloMatch(const SimOptions& options)
    : _options(options), _engine({.fixedDeltaTime = 0.02f, .seed = options.seed}) {
    Log::EnableStderr(LogLevel::Info);
    _counter = Log::AddSink([this](LogLevel level, std::string_view) {
        _warnings += level == LogLevel::Warning;
        _errors += level == LogLevel::Error;
    });
    RegisterEngineTypes();
    RegisterGameTypes();
    // The player is alone: no bots manager, so no bots.
    zr_GameManager::SetBotsManagerFactory({});
    Resources::SetRoot(options.game.assetsDir);
    Resources::InstallSceneSource(_engine.scenes());
    Prefs::Install(std::make_unique<MemorySettingsStore>());
    MapNavigation::SetCacheDirectory(options.game.dataDir / "NavMeshCache");
}

SoloMatch::~SoloMatch() {
    // The sink's lambda captures `this`, so it must not stay registered after the object is gone.
    Log::RemoveSink(_counter);
}

std::vector<int> SoloMatch::Loadout(const SimOptions& options) {
    if (!options.rangeWeapons.empty()) return options.rangeWeapons;
    std::vector<int> all(static_cast<std::size_t>(WeaponData::Instance().WeaponCount()));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

int SoloMatch::Load(const std::vector<int>& loadout) {
    const auto& maps = zr_GameData::Instance()->AllScenes;
    const int map = _options.map;
    // Tested before any match setting is touched, so a bad index leaves the game data as it was.
    if (map < 0 || map >= static_cast<int>(maps.size())) {
        std::fprintf(stderr, "zrsim: unknown map index %d: the game data lists %zu maps\n", map, maps.size());
        return 2;
    }
    _scene = maps[static_cast<std::size_t>(map)].RealSceneName;
    // No match clock to beat: the round lasts a day.
    zr_GameData::Instance()->MatchDurationSecond = 24 * 3600;
    BattleData::currentGameMode = GameMode::TDM;
    BattleData::currentMapIndex = map;
    BattleData::currentMissionNumber = -1;
    zr_GunManager::SetNextLoadout(loadout);
    if (!_engine.scenes().LoadSceneNow(_scene)) {
        std::fprintf(stderr, "zrsim: map %d's scene \"%s\" could not be loaded\n", map, _scene.c_str());
        return 3;
    }
    return 0;
}

// `done` is asked before each frame, so a run that is already done ticks nothing. The timeout is
// measured on the engine's own clock, not from this call, and is kept for the message in Finish.
void SoloMatch::RunUntil(const std::function<bool()>& done, float timeout) {
    _timeout = timeout;
    const auto started = std::chrono::steady_clock::now();
    while (!done() && _engine.time().time < timeout) _engine.Tick(_options.step);
    _wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

std::string SoloMatch::Summary() {
    return Format("{0} frames ({1:F1} s of game time, {2:F0} ms of real time); {3} warnings, {4} errors",
                  _engine.time().frameCount, _engine.time().time, _wallMs, _warnings, _errors);
}

int SoloMatch::Finish(const char* what, const std::string& failure, bool done, int mismatches) {
    Log::RemoveSink(_counter);
    _counter = 0;
    // A failure is reported ahead of a timeout, since a pilot that stopped early may not be done
    // either.
    if (!failure.empty()) {
        std::fprintf(stderr, "zrsim: the %s stopped: %s\n", what, failure.c_str());
        return 1;
    }
    if (!done) {
        std::fprintf(stderr, "zrsim: the %s did not finish within %.0f s of game time\n", what,
                     static_cast<double>(_timeout));
        return 1;
    }
    return mismatches + _warnings + _errors > 0 ? 1 : 0;
}

}  // namespace zr
