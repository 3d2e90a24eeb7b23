// Process-wide state (singleton instances, static holders) registers a reset here. Tearing down an
// Engine runs every reset, so each test starts from a clean process state.
#pragma once

#include <functional>

namespace zr {

class StaticState {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace zr
