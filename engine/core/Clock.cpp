/*
 * Answers the current local time from either a frozen value or the system clock plus the local
 * offset, and derives UTC from that local answer. Set, Advance and UseSystemClock switch between
 * the two sources, and a mutex guards the frozen value.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<DateTime> frozen;
};

ClockState& State() {
    static ClockState* state = [] {
        auto* s = new ClockState();
        // The reset goes through UseSystemClock because a struct that holds a mutex cannot be
        // assigned over as a whole.
        StaticState::Register([] { Clock::UseSystemClock(); });
        return s;
    }();
    return *state;
}

std::int64_t SystemUtcMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t LocalOffsetMs(std::int64_t utcMs) {
    std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, so UTC+2 gives 7200 and a result of 7200000.
    return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace

DateTime Clock::Now() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.frozen) return *s.frozen;
    std::int64_t utc = SystemUtcMs();
    return DateTime::FromUnixMilliseconds(utc + LocalOffsetMs(utc));
}

DateTime Clock::UtcNow() {
    DateTime local = Now();
    std::int64_t ms = local.UnixMilliseconds();
    return DateTime::FromUnixMilliseconds(ms - LocalOffsetMs(ms));
}

void Clock::Set(DateTime localNow) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.frozen = localNow;
}

void Clock::Advance(TimeSpan span) {
    // Now and Set each take the mutex themselves, and it is not recursive, so it must not be held
    // here.
    DateTime base = Now();
    Set(base + span);
}

void Clock::UseSystemClock() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.frozen.reset();
}

}  // namespace zr
