// Cost of one frame of a match on the Warehouse map with the local player firing an automatic
// rifle at a wall while turning a little: the body on its capsule, the look and the weapon
// rig, the gun, its bullets in flight and their decals, and everything else the match scene
// runs each frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputSink.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/world/MapNavigation.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"

namespace {

// Holds the trigger and sways the mouse a pixel either way, as a person's hand would.
class Shooter : public zr::InputDriver {
public:
    bool firing = false;
    void Feed(zr::InputSink& sink) override {
        if (firing && !_held) sink.MouseButtonDown(0);
        _held = _held || firing;
        sink.MouseMoveBy({(_frame++ % 20) < 10 ? 1.0f : -1.0f, 0});
    }

private:
    bool _held = false;
    int _frame = 0;
};

void RunMatchFrames(benchmark::State& state, bool firing) {
    zr::Engine engine({.fixedDeltaTime = 0.02f, .seed = 1});
    zr::RegisterEngineTypes();
    zr::RegisterGameTypes();
    zr::Resources::SetRoot(ZR_ASSETS_DIR);
    zr::Resources::InstallSceneSource(engine.scenes());
    zr::Prefs::Install(std::make_unique<zr::MemorySettingsStore>());
    zr::MapNavigation::SetCacheDirectory(std::filesystem::temp_directory_path() / "zr_bench_navmesh");
    zr::zr_GameData::Instance()->MatchDurationSecond = 24 * 3600;
    zr::BattleData::currentGameMode = zr::GameMode::TDM;
    zr::zr_GunManager::SetNextLoadout({8});
    auto shooter = std::make_shared<Shooter>();
    zr::Input::AddDriver(shooter);
    if (!engine.scenes().LoadSceneNow("Map_Warehouse")) {
        state.SkipWithError("the map did not load");
        return;
    }
    const float dt = 1.0f / 60.0f;
    while (engine.time().time < 7) engine.Tick(dt);  // the countdown and the draw
    auto* player = zr::zr_GameManager::Instance()->LocalPlayer();
    zr::zr_Gun* gun = player ? player->GetComponentInChildren<zr::zr_GunManager>()->CurrentGun() : nullptr;
    if (!gun || !gun->CanFire) {
        state.SkipWithError("the rifle was not drawn");
        return;
    }
    gun->Ammo.bulletsLeft = 10'000'000;  // the trigger stays down for the whole run
    shooter->firing = firing;
    for (int i = 0; i < 600; ++i) engine.Tick(dt);  // decals and pools at their steady size
    const int before = gun->bulletsLeft();
    for (auto _ : state) engine.Tick(dt);
    state.counters["shots"] = static_cast<double>(before - gun->bulletsLeft());
}

void BM_PlayerFrameFiringRifle(benchmark::State& state) { RunMatchFrames(state, true); }
void BM_PlayerFrameIdle(benchmark::State& state) { RunMatchFrames(state, false); }

BENCHMARK(BM_PlayerFrameFiringRifle)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PlayerFrameIdle)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
