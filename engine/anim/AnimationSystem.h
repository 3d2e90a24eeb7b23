// Engine service that steps every enabled animator once per frame, in the animation phase
// (after LateUpdate). Animators join when enabled and leave when disabled. Animators that
// reduce their IK when unseen are tested against the main camera's ViewFrustum.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Animator;
class ViewFrustum;

class AnimationSystem : public EngineService {
public:
    explicit AnimationSystem(Engine& engine);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t count() const { return _animators.size(); }

private:
    void Step();
    // Whether the animator's IK pass runs this frame. `view`: the main camera's, null when there
    // is none (then everything is posed).
    bool Poses(const Animator& animator, const ViewFrustum* view) const;

    std::vector<Handle<Animator>> _animators;
    Subscription _tick;
};

}  // namespace zr
