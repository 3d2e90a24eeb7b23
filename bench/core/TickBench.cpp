// Cost of one engine frame with many active components that each have an Update.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Spinner : public zr::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += zr::Time::deltaTime(); }
};

void BM_TickWithComponents(benchmark::State& state) {
    zr::Engine engine;
    const auto count = state.range(0);
    for (int i = 0; i < count; ++i) zr::GameObject::Create("Spinner")->AddComponent<Spinner>();
    engine.Tick(1.0f / 60.0f);  // Start them all
    for (auto _ : state) engine.Tick(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TickWithComponents)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
