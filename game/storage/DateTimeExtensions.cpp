/*
 * Compares dates by their calendar fields, not by elapsed time, and formats time spans as text.
 */
#include "game/storage/DateTimeExtensions.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"

namespace zr {

bool DateTimeExtensions::IsToday(const DateTime& date) {
    DateTime now = Clock::Now();
    return date.Year() == now.Year() && date.DayOfYear() == now.DayOfYear();
}

std::string DateTimeExtensions::TimeSpanToString(const TimeSpan& span) {
    if (span.Days() >= 1)
        return Format("{0} DAYS {1:00}:{2:00}:{3:00}", span.Days(), span.Hours(), span.Minutes(), span.Seconds());
    return Format("{0:00}:{1:00}:{2:00}", span.Hours(), span.Minutes(), span.Seconds());
}

int DateTimeExtensions::MonthsInterval(const DateTime& next, const DateTime& previous) {
    // In C++ % keeps the dividend's sign, so December to January gives 1 - 12 = -11; adding 12
    // before the second % makes it 1.
    return ((next.Month() - previous.Month()) % 12 + 12) % 12;
}

}  // namespace zr
