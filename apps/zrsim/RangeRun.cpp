#include "apps/zrsim/RangeRun.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>

#include "apps/zrsim/RangeAutopilot.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/world/MapNavigation.h"
#include "game/GameTypes.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/weapons/WeaponData.h"
#include "game/weapons/gun/zr_Bullet.h"
#include "game/weapons/gun/zr_GunManager.h"
#include "kit/projectile/Projectile.h"

namespace zr {
namespace {

std::vector<int> Loadout(const SimOptions& options) {
    if (!options.rangeWeapons.empty()) return options.rangeWeapons;
    std::vector<int> all(static_cast<std::size_t>(WeaponData::Instance().WeaponCount()));
    std::iota(all.begin(), all.end(), 0);
    return all;
}

void PrintReports(const RangeAutopilot& pilot) {
    std::printf("  %3s %-18s %-10s %6s %8s %6s %8s %11s\n", "id", "weapon", "type", "shots", "bullets", "hits", "reloads",
                "s/magazine");
    for (const auto& r : pilot.reports()) {
        const float perMagazine = r.magazineSeconds.empty()
                                      ? 0.0f
                                      : std::accumulate(r.magazineSeconds.begin(), r.magazineSeconds.end(), 0.0f) /
                                            static_cast<float>(r.magazineSeconds.size());
        char time[16];
        // A magazine of one round has no time between its first and last shot.
        if (r.magazineSeconds.empty() || perMagazine == 0.0f)
            std::snprintf(time, sizeof time, "%s", "-");
        else
            std::snprintf(time, sizeof time, "%.2f", static_cast<double>(perMagazine));
        std::printf("  %3d %-18s %-10s %6d %8d %6d %8d %11s%s\n", r.id, r.name.c_str(),
                    std::string(GunTypeName(r.type)).c_str(), r.shots, r.launched, r.hits, r.reloads, time,
                    r.finished ? "" : "  (not finished)");
    }
}

}  // namespace

int RangeRun::Run() {
    Log::EnableStderr(LogLevel::Info);
    int warnings = 0, errors = 0;
    const auto counter = Log::AddSink([&](LogLevel level, std::string_view) {
        warnings += level == LogLevel::Warning;
        errors += level == LogLevel::Error;
    });
    Engine engine({.fixedDeltaTime = 0.02f, .seed = _options.seed});
    RegisterEngineTypes();
    RegisterGameTypes();
    Resources::SetRoot(_options.game.assetsDir);
    Resources::InstallSceneSource(engine.scenes());
    // The range lends the player the whole catalogue; nothing it does is saved.
    Prefs::Install(std::make_unique<MemorySettingsStore>());
    MapNavigation::SetCacheDirectory(_options.game.dataDir / "NavMeshCache");

    const auto& maps = zr_GameData::Instance()->AllScenes;
    const int map = _options.map;
    if (map < 0 || map >= static_cast<int>(maps.size())) {
        std::fprintf(stderr, "zrsim: unknown map index %d: the game data lists %zu maps\n", map, maps.size());
        Log::RemoveSink(counter);
        return 2;
    }
    const std::string& scene = maps[static_cast<std::size_t>(map)].RealSceneName;
    // The range has no match clock to beat: its round lasts a day.
    zr_GameData::Instance()->MatchDurationSecond = 24 * 3600;
    BattleData::currentGameMode = GameMode::TDM;
    BattleData::currentMapIndex = map;
    BattleData::currentMissionNumber = -1;
    const std::vector<int> loadout = Loadout(_options);
    zr_GunManager::SetNextLoadout(loadout);

    auto pilot = std::make_shared<RangeAutopilot>(_options.rangeMagazines);
    Input::AddDriver(pilot);
    Subscription bulletHits = zr_Bullet::onBulletHit().Scoped(
        [&](const zr_Bullet& bullet, const RaycastHit&) { pilot->CountHit(bullet.bulletData.WeaponID); });
    Subscription explosions = Projectile::onExploded().Scoped(
        [&](const Projectile& projectile, const glm::vec3&, GameObject*) { pilot->CountHit(projectile.data().weaponId); });

    const auto started = std::chrono::steady_clock::now();
    if (!engine.scenes().LoadSceneNow(scene)) {
        std::fprintf(stderr, "zrsim: map %d's scene \"%s\" could not be loaded\n", map, scene.c_str());
        Log::RemoveSink(counter);
        return 3;
    }
    // Game seconds: the whole catalogue takes about eight minutes at the range.
    const float timeout = 1800.0f;
    while (!pilot->done() && engine.time().time < timeout) engine.Tick(_options.step);
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();

    std::printf("Firing range on map %d (%s): %zu weapons, the wall %.1f m away\n", map, scene.c_str(), loadout.size(),
                static_cast<double>(pilot->wallDistance()));
    PrintReports(*pilot);
    std::printf("Range done in %lld frames (%.1f s of game time, %.0f ms of real time); %d warnings, %d errors\n",
                static_cast<long long>(engine.time().frameCount), engine.time().time, wallMs, warnings, errors);
    std::fflush(stdout);
    Log::RemoveSink(counter);
    if (!pilot->failure().empty()) {
        std::fprintf(stderr, "zrsim: the range stopped: %s\n", pilot->failure().c_str());
        return 1;
    }
    if (!pilot->done()) {
        std::fprintf(stderr, "zrsim: the range did not finish within %.0f s of game time\n", static_cast<double>(timeout));
        return 1;
    }
    return warnings + errors > 0 ? 1 : 0;
}

}  // namespace zr
