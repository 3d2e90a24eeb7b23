// Runs an action every `interval` seconds of game time; its owner calls Update once per frame.
#pragma once

#include <functional>

#include "engine/core/Time.h"

namespace zr {

class UpdateManager {
public:
    UpdateManager(std::function<void()> action, float interval)
        : _action(std::move(action)), _interval(interval) {}

    void Update() {
        _timer += Time::deltaTime();
        if (_timer < _interval) return;
        _timer = 0;
        if (_action) _action();
    }

private:
    std::function<void()> _action;
    float _interval;
    float _timer = 0;
};

}  // namespace zr
