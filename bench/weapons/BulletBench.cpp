// Bullets in flight: 200 of them stepping and casting their rays against the Harbour map (the
// 100 × 100 m port) every frame. A bullet that hits, or has flown a second, is fired again from a
// new spot, so 200 are always in the air. Reports the time of one 1/60 s frame of the engine
// with them; the map alone is measured too, to take it off.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/world/MapNavigation.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_Bullet.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kSpeed = 320;  // a rifle's bullet, m/s

struct Flying {
    zr::zr_Bullet* bullet;
    float age = 0;
};

// Fires `bullet` from a random spot of the map, at chest height, level in a random direction.
void Fire(Flying& f) {
    zr::GameObject& object = f.bullet->gameObject();
    const glm::vec3 from(zr::Random::Range(-45.0f, 45.0f), zr::Random::Range(1.0f, 1.8f),
                         zr::Random::Range(-45.0f, 45.0f));
    const float yaw = zr::Random::Range(0.0f, 360.0f);
    object.SetActive(true);
    object.transform().SetPositionAndRotation(from, glm::quat(glm::radians(glm::vec3(0, yaw, 0))));
    zr::BulletData shot;
    shot.Damage = 20;
    shot.Speed = kSpeed;
    shot.Position = from;
    f.bullet->SetUp(shot);
    f.age = 0;
}

void BM_BulletsInFlight(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    zr::Engine engine({.fixedDeltaTime = 0.02f, .seed = 1});
    zr::RegisterEngineTypes();
    zr::RegisterGameTypes();
    zr::Resources::SetRoot(ZR_ASSETS_DIR);
    zr::Prefs::Install(std::make_unique<zr::MemorySettingsStore>());
    zr::MapNavigation::SetCacheDirectory(std::filesystem::temp_directory_path() / "zr_bench_navmesh");
    if (!zr::Resources::Instantiate("Maps/Harbour/Map_Harbour")) {
        state.SkipWithError("the map did not load");
        return;
    }
    std::vector<Flying> bullets;
    for (int i = 0; i < count; ++i) {
        auto* bullet = zr::GameObject::Create("bullet")->AddComponent<zr::zr_Bullet>();
        bullets.push_back({bullet});
        Fire(bullets.back());
    }
    engine.Tick(kFrame);
    std::int64_t hits = 0, frames = 0;
    for (auto _ : state) {
        engine.Tick(kFrame);
        state.PauseTiming();
        for (Flying& f : bullets) {
            f.age += kFrame;
            if (f.bullet->hasHit || f.age > 1.0f) {
                hits += f.bullet->hasHit;
                Fire(f);
            }
        }
        ++frames;
        state.ResumeTiming();
    }
    state.counters["hits_per_frame"] = benchmark::Counter(
        static_cast<double>(hits) / static_cast<double>(std::max<std::int64_t>(frames, 1)));
}
BENCHMARK(BM_BulletsInFlight)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
