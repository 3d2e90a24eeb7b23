// The one wall clock of the game. Daily rewards, tasks, seasons and reminders read the date here;
// tests set or move it instead of waiting for the calendar.
#pragma once

#include <optional>

#include "engine/core/DateTime.h"

namespace zr {

class Clock {
public:
    // Now on the device's local clock.
    static DateTime Now();
    // Now in UTC.
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    // Freezes the clock at `localNow` (UTC follows with the real offset).
    static void Set(DateTime localNow);
    // Moves a frozen clock (or freezes it at the real time first).
    static void Advance(TimeSpan span);
    static void UseSystemClock();
};

}  // namespace zr
