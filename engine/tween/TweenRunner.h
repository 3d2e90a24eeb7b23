// Engine service that advances every playing tween once per frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace zr {

class Tween;

class TweenRunner : public EngineService {
public:
    explicit TweenRunner(Engine& engine);
    void Add(std::shared_ptr<Tween> tween);
    std::size_t ActiveCount() const { return _tweens.size(); }

private:
    void Update();

    std::vector<std::shared_ptr<Tween>> _tweens;
    Subscription _tick;
};

}  // namespace zr
