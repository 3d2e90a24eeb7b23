/*
 * Steps the registered animators whenever the engine's animation phase fires, through the
 * subscription held in _tick. The list holds handles rather than plain pointers, so Step can skip
 * an animator that is gone, and Remove drops dead entries along with the one it is given.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace zr {

AnimationSystem::AnimationSystem(Engine& engine) {
    _tick = engine.OnPhase(EnginePhase::Animation).Scoped([this] { Step(); });
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
        _animators.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase_if(_animators, [&](const Handle<Animator>& a) { return a == &animator || a == nullptr; });
}

void AnimationSystem::Step() {
    // Event handlers may enable or disable animators; this frame steps the ones present now.
    const auto animators = _animators;
    for (const Handle<Animator>& handle : animators) {
        Animator* animator = handle.Get();
        // Tested per entry, since a handler run by an earlier animator may have disabled this one.
        if (!animator || !animator->isActiveAndEnabled()) continue;
        bool unscaled = animator->updateMode() == Animator::UpdateMode::UnscaledTime;
        animator->Step(unscaled ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
}

}  // namespace zr
