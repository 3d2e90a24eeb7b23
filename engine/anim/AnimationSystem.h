// Engine service that steps every enabled animator once per frame, in the animation phase
// (after LateUpdate). Animators join when enabled and leave when disabled.
#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Animator;

class AnimationSystem : public EngineService {
public:
    explicit AnimationSystem(Engine& engine);

    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t count() const { return _animators.size(); }

private:
    void Step();

    std::vector<Handle<Animator>> _animators;
    Subscription _tick;
};

}  // namespace zr
