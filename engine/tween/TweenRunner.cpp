/*
 * Ticks registered tweens in the AfterUpdate phase, each on scaled or unscaled time, and finishes
 * those that report their end.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/tween/Tween.h"

namespace zr {

TweenRunner::TweenRunner(Engine& engine) {
    _tick = engine.OnPhase(EnginePhase::AfterUpdate).Scoped([this] { Update(); });
}

void TweenRunner::Add(std::shared_ptr<Tween> tween) { _tweens.push_back(std::move(tween)); }

void TweenRunner::Update() {
    // Callbacks may start new tweens; those first move next frame.
    auto tweens = _tweens;
    for (auto& tween : tweens) {
        // Checked just before advancing, because an earlier callback in this pass may have paused
        // or killed the tween.
        if (!tween->IsPlaying()) continue;
        float dt = tween->_unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (tween->Advance(dt)) tween->Finish();
    }
    // Paused tweens are still active and stay listed.
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

}  // namespace zr
