/*
 * Keeps the experience points in one process-wide state: a cached value over the stored counter,
 * and the event that announces changes. Points fills the cache from storage, SetPoints writes both
 * and then notifies, and a storage reload refreshes a filled cache.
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

int StoredPoints() {
    return DataStorage::Instance().GetCounter(Experience::ExperienceKey, 0, 0,
                                              std::numeric_limits<int>::max());
}

ExperienceState& State() {
    static ExperienceState* state = [] {
        auto* s = new ExperienceState();
        StaticState::Register([] {
            State().points.reset();
            State().updated.Clear();
        });
        DataStorage::RegisterReload([] {
            ExperienceState& held = State();
            // Points not read yet need no refresh, as the next Points call reads storage anyway.
            if (!held.points) return;
            const int before = *held.points;
            held.points = StoredPoints();
            if (*held.points != before) held.updated.Raise();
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
    if (!state.points) state.points = StoredPoints();
    return *state.points;
}

void Experience::SetPoints(int value) {
    // The cache changes before the event, so a listener calling Points gets the new value.
    State().points = value;
    DataStorage::Instance().Save(ExperienceKey, value);
    Updated().Raise();
}

void Experience::Add(int value) {
    // Summed in 64 bits because 2147483647 + 1 overflows an int; the clamp then gives 2147483647,
    // and 5 - 10 gives 0.
    const std::int64_t sum = static_cast<std::int64_t>(Points()) + value;
    SetPoints(static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
}

}  // namespace zr
