/*
 * Hooks a step into the engine's animation phase and walks the animators, choosing for each which
 * clock drives it and whether its IK pass is due. The camera view is built once per frame and
 * shared by them all.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <cstdint>
#include <glm/geometric.hpp>
#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ViewFrustum.h"

namespace zr {

AnimationSystem::AnimationSystem(Engine& engine) {
    _tick = engine.OnPhase(EnginePhase::Animation).Scoped([this] { Step(); });
}

void AnimationSystem::Add(Animator& animator) {
    if (std::find(_animators.begin(), _animators.end(), &animator) == _animators.end())
        _animators.emplace_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    // Sweeps out handles that have become null along with the one asked for.
    std::erase_if(_animators, [&](const Handle<Animator>& a) { return a == &animator || a == nullptr; });
}

void AnimationSystem::Step() {
    // Event handlers may enable or disable animators; this frame steps the ones present now.
    const auto animators = _animators;
    const Camera* camera = Camera::main();
    const std::optional<ViewFrustum> view = camera ? std::optional<ViewFrustum>(*camera) : std::nullopt;
    for (const Handle<Animator>& handle : animators) {
        Animator* animator = handle.Get();
        if (!animator || !animator->isActiveAndEnabled()) continue;
        bool unscaled = animator->updateMode() == Animator::UpdateMode::UnscaledTime;
        animator->Step(unscaled ? Time::unscaledDeltaTime() : Time::deltaTime(),
                       Poses(*animator, view ? &*view : nullptr));
    }
}

bool AnimationSystem::Poses(const Animator& animator, const ViewFrustum* view) const {
    if (animator.cullingMode() == Animator::CullingMode::AlwaysAnimate || !view) return true;
    const glm::vec3 position = animator.transform().position();
    int interval = Animator::kUnseenPoseInterval;
    if (view->MaySee(position, animator.cullingRadius())) {
        const glm::vec3 offset = position - view->position();
        // The radius widens the full-rate zone: with 2.5 it reaches 17.5 metres. Comparing squares
        // avoids a root.
        const float near = Animator::kFullPoseDistance + animator.cullingRadius();
        if (glm::dot(offset, offset) <= near * near) return true;
        interval = Animator::kFarPoseInterval;
    }
    // Animators take their reduced turns on different frames, so the work stays even.
    const auto turn = static_cast<std::uint64_t>(Time::frameCount() + animator.GetInstanceID());
    // With interval 4, ID 2 is due on frame 10 (12 % 4 is 0) and ID 3 on frame 13. A sum that
    // wraps around still cycles evenly, because 4 and 2 both divide 2^64.
    return turn % static_cast<std::uint64_t>(interval) == 0;
}

}  // namespace zr
