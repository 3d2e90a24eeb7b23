// A ragdoll settling: the player's body thrown by a grenade against a wall of map pieces, stepped
// at the fixed physics step (one 0.02 s frame each) until it has come to rest. Reports the time per
// physics step and the steps it took; range(0) ragdolls fall at once, 3 m apart. Then what resting
// ragdolls cost while hit boxes around them move.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "kit/KitTypes.h"
#include "kit/ragdoll/Ragdoll.h"

namespace zr {
namespace {

constexpr float kStep = 0.02f;
constexpr int kMaxSteps = 500;  // 10 s

void Piece(const char* prefab, const glm::vec3& position, const glm::vec3& scale) {
    GameObject* piece = Resources::Instantiate(std::string("Maps/Pieces/") + prefab);
    piece->transform().SetPosition(position);
    piece->transform().SetLocalScale(scale);
}

std::vector<Ragdoll*> ThrowRagdolls(int count) {
    Piece("ConcreteFloor", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<Ragdoll*> ragdolls;
    for (int i = 0; i < count; ++i) {
        const float z = 3.0f * static_cast<float>(i);
        Piece("ConcreteBlock", {1.5f, 1.5f, z}, {0.5f, 3, 2.5f});
        GameObject* body = Resources::Instantiate("Characters/Character_1/Body/Character_1_Body");
        body->transform().SetPosition({0, 0, z});
        auto* ragdoll = body->GetComponent<Ragdoll>();
        ragdoll->Simulate();
        ragdoll->AddExplosionForce(875.0f, {-1.5f, 0.8f, z + 0.2f}, 7.0f);
        ragdolls.push_back(ragdoll);
    }
    return ragdolls;
}

bool AllAtRest(const std::vector<Ragdoll*>& ragdolls) {
    for (const Ragdoll* ragdoll : ragdolls)
        if (!ragdoll->isAtRest()) return false;
    return true;
}

void BM_RagdollSettling(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::int64_t steps = 0, settled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<Engine>();
        RegisterEngineTypes();
        RegisterKitTypes();
        Resources::SetRoot(ZR_BENCH_ASSETS_DIR);
        const std::vector<Ragdoll*> ragdolls = ThrowRagdolls(count);
        engine->Tick(0.0f);
        state.ResumeTiming();
        int step = 0;
        for (; step < kMaxSteps && !AllAtRest(ragdolls); ++step) engine->Tick(kStep);
        state.PauseTiming();
        steps += step;
        settled += AllAtRest(ragdolls);
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["per_step"] = benchmark::Counter(static_cast<double>(steps),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["settled"] = benchmark::Counter(static_cast<double>(settled), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RagdollSettling)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Bodies at rest in a match: range(0) settled ragdolls while 40 hit boxes (colliders on bones)
// move every frame, as the living players' and bots' do. Reports the time per step.
void BM_RestingRagdollsAmongMovingHitBoxes(benchmark::State& state) {
    auto engine = std::make_unique<Engine>();
    RegisterEngineTypes();
    RegisterKitTypes();
    Resources::SetRoot(ZR_BENCH_ASSETS_DIR);
    const std::vector<Ragdoll*> ragdolls = ThrowRagdolls(static_cast<int>(state.range(0)));
    std::vector<GameObject*> boxes;
    for (int i = 0; i < 40; ++i) {
        GameObject* box = GameObject::Create("HitBox");
        box->AddComponent<BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        boxes.push_back(box);
    }
    for (int step = 0; step < kMaxSteps && !AllAtRest(ragdolls); ++step) engine->Tick(kStep);
    if (!AllAtRest(ragdolls)) state.SkipWithError("the ragdolls did not come to rest");
    float t = 0;
    for (auto _ : state) {
        t += kStep;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->transform().SetPosition({-10.0f + static_cast<float>(i) * 0.5f, 1.0f + 0.1f * std::sin(t), 8});
        engine->Tick(kStep);
    }
}
BENCHMARK(BM_RestingRagdollsAmongMovingHitBoxes)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zr

BENCHMARK_MAIN();
