/*
 * Keeps one integer in a shared state object and writes every new value through to DataStorage.
 * Add reads through Points, so the stored value is loaded before anything is added to it, and ends
 * in SetPoints, which updates memory, then storage, then the listeners.
 */
#include "game/profile/Experience.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/StaticState.h"
#include "game/storage/DataStorage.h"

namespace zr {
namespace {

struct ExperienceState {
    std::optional<int> points;  // read on first use
    Event<> updated;
};

ExperienceState& State() {
    static ExperienceState* state = [] {
        auto* s = new ExperienceState();
        StaticState::Register([] {
            State().points.reset();
            State().updated.Clear();
        });
        return s;
    }();
    return *state;
}

}  // namespace

Event<>& Experience::Updated() {
    return State().updated;
}

int Experience::Points() {
    ExperienceState& state = State();
    if (!state.points) state.points = DataStorage::Instance().GetInt(ExperienceKey, 0);
    return *state.points;
}

void Experience::SetPoints(int value) {
    State().points = value;
    DataStorage::Instance().Save(ExperienceKey, value);
    Updated().Raise();
}

void Experience::Add(int value) {
    // Summed in 64 bits so the clamp sees the true total: 2147483647 + 1 stays 2147483647, and 5 +
    // (-8) gives 0.
    const std::int64_t sum = static_cast<std::int64_t>(Points()) + value;
    SetPoints(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

}  // namespace zr
