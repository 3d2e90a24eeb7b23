/*
 * Keeps the two player events in one hub that is built on demand, and turns states into their
 * names.
 */
#include "kit/events/KitEvents.h"

#include <memory>

#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct Hub {
    Event<PlayerState> stateChanged;
    Event<int> fallDamage;
};

// Made on first use and dropped with the engine, so no listener outlives a test.
Hub& TheHub() {
    // The outer pointer is never freed: the registered reset empties it, and the next call builds
    // a new hub with no listeners. An event reference does not outlive a reset, so ask for it
    // again.
    static std::unique_ptr<Hub>* slot = [] {
        auto* s = new std::unique_ptr<Hub>();
        StaticState::Register([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<Hub>();
    return **slot;
}

}  // namespace

Event<PlayerState>& KitEvents::onLocalPlayerStateChanged() { return TheHub().stateChanged; }
Event<int>& KitEvents::onLocalPlayerFallDamage() { return TheHub().fallDamage; }

std::string_view PlayerStateName(PlayerState state) {
    switch (state) {
        case PlayerState::Idle: return "Idle";
        case PlayerState::Walking: return "Walking";
        case PlayerState::Running: return "Running";
        case PlayerState::Crouching: return "Crouching";
        case PlayerState::Jumping: return "Jumping";
        case PlayerState::Climbing: return "Climbing";
        case PlayerState::Sliding: return "Sliding";
    }
    // Reached by a number outside the enum, such as one cast from an int.
    return "Unknown";
}

}  // namespace zr
