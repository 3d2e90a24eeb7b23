// Rays per second against a map-like static scene: a 100 × 100 m floor with 300 crates, merged
// into one triangle mesh, as 301 separate boxes, or as merged crates on a box floor. Rays start
// at eye height and run roughly level, as bullets and sight checks do. Explosion overlaps too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriangleMesh.h"

namespace zr {
namespace {

// `size` holds full edge lengths, not half extents.
struct Crate {
    glm::vec3 center, size;
};

// The fixed seed gives each scene the same crates, so their timings differ by how the colliders
// are built. Centres stay within 48 m and widths within 4 m, so no crate reaches past the floor's
// edge at 50 m.
std::vector<Crate> MakeCrates() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(-48.0f, 48.0f), width(0.5f, 4.0f), height(1.0f, 5.0f);
    std::vector<Crate> crates;
    for (int i = 0; i < 300; ++i) {
        glm::vec3 size(width(random), height(random), width(random));
        // Raised by half its height, so the crate stands on y = 0.
        crates.push_back({{along(random), size.y * 0.5f, along(random)}, size});
    }
    return crates;
}

// The crates become one mesh under a single collider. `floorInMesh` decides whether the floor
// joins them or becomes a box collider of its own.
void BuildMerged(const std::vector<Crate>& crates, bool floorInMesh = true) {
    auto mesh = std::make_shared<TriangleMesh>();
    if (floorInMesh) {
        // 1 m thick and centred at -0.5, so its top is at y = 0, where the crates stand.
        mesh->AddBox({0, -0.5f, 0}, {100, 1, 100});
    } else {
        GameObject* floor = GameObject::Create("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    }
    for (const Crate& c : crates) mesh->AddBox(c.center, c.size);
    GameObject::Create("Map")->AddComponent<MeshCollider>()->SetMesh(mesh);
}

void BuildSeparate(const std::vector<Crate>& crates) {
    auto add = [](const glm::vec3& center, const glm::vec3& size) {
        GameObject* object = GameObject::Create("Crate");
        object->transform().SetPosition(center);
        object->AddComponent<BoxCollider>()->SetSize(size);
    };
    add({0, -0.5f, 0}, {100, 1, 100});
    for (const Crate& c : crates) add(c.center, c.size);
}

// The two lists run in parallel: origins[i] belongs with directions[i].
struct RaySet {
    std::vector<glm::vec3> origins, directions;
};

RaySet MakeRays() {
    std::mt19937 random(11);
    // The tilt leans downwards. At -0.1 a ray from 1.6 m meets the floor 16 m out, while a 5 m ray
    // drops 0.75 m at most and so can hit crates but not the floor.
    std::uniform_real_distribution<float> along(-50.0f, 50.0f), turn(0.0f, 6.2831853f), tilt(-0.15f, 0.05f);
    RaySet rays;
    // 4096 is a power of two because the benchmarks wrap their index with & 4095; change both
    // together.
    for (int i = 0; i < 4096; ++i) {
        float yaw = turn(random);
        rays.origins.emplace_back(along(random), 1.6f, along(random));
        rays.directions.push_back(glm::normalize(glm::vec3(std::sin(yaw), tilt(random), std::cos(yaw))));
    }
    return rays;
}

// The values are benchmark arguments and also index kSceneNames, so both have to keep the same
// order.
enum Scene { kMerged, kSeparate, kMergedCratesBoxFloor };
const char* const kSceneNames[] = {"merged mesh", "separate boxes", "merged crates, box floor"};

void BuildScene(int scene) {
    const auto crates = MakeCrates();
    if (scene == kMerged)
        BuildMerged(crates);
    else if (scene == kMergedCratesBoxFloor)
        BuildMerged(crates, false);
    else
        BuildSeparate(crates);
}

// range(0): the scene; range(1): ray length in metres (5 m is a bullet's step in one frame).
void BM_Raycast(benchmark::State& state) {
    // The engine has to exist before BuildScene creates objects in it.
    Engine engine;
    BuildScene(static_cast<int>(state.range(0)));
    const RaySet rays = MakeRays();
    const float length = static_cast<float>(state.range(1));
    std::size_t i = 0, hits = 0, total = 0;
    for (auto _ : state) {
        RaycastHit hit;
        bool found = Physics::Raycast(rays.origins[i], rays.directions[i], hit, length);
        benchmark::DoNotOptimize(hit.distance);
        hits += found;
        ++total;
        // Wraps without a division: 4095 + 1 = 4096, and 4096 & 4095 is 0.
        i = (i + 1) & 4095;
    }
    state.SetItemsProcessed(static_cast<int64_t>(total));
    state.counters["hit_ratio"] = total ? static_cast<double>(hits) / static_cast<double>(total) : 0.0;
    state.SetLabel(kSceneNames[state.range(0)]);
}
// Every scene is run with both lengths, six runs in all.
BENCHMARK(BM_Raycast)->ArgsProduct({{kMerged, kSeparate, kMergedCratesBoxFloor}, {5, 100}});

// Explosion queries: everything within 7 m of a point on the map.
void BM_OverlapSphere(benchmark::State& state) {
    Engine engine;
    BuildScene(static_cast<int>(state.range(0)));
    // Just the origins are used here. They lie 1.6 m up, so each 7 m sphere also reaches down to
    // the floor's height.
    const RaySet rays = MakeRays();
    std::size_t i = 0;
    for (auto _ : state) {
        // The result is made and destroyed inside the loop, so that cost is part of the time.
        auto found = Physics::OverlapSphere(rays.origins[i], 7.0f);
        benchmark::DoNotOptimize(found.data());
        i = (i + 1) & 4095;
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(kSceneNames[state.range(0)]);
}
BENCHMARK(BM_OverlapSphere)->Arg(kMerged)->Arg(kSeparate);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
