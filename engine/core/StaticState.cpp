/*
 * Keeps a list of reset callbacks and runs them in order of registration. They stay registered, so
 * every ResetAll runs them again.
 */
#include "engine/core/StaticState.h"

#include <mutex>
#include <vector>

namespace zr {
namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void StaticState::Register(std::function<void()> reset) {
    std::lock_guard lock(Mutex());
    Resets().push_back(std::move(reset));
}

void StaticState::ResetAll() {
    std::vector<std::function<void()>> resets;
    {
        std::lock_guard lock(Mutex());
        resets = Resets();
    }
    // Runs on a copy without the lock, so a reset may itself call Register.
    for (auto& reset : resets) reset();
}

}  // namespace zr
