// Date helpers shared by the daily, seasonal and reminder code. Dates are on the local clock.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"

namespace zr {

class DateTimeExtensions {
public:
    // Milliseconds since 1970-01-01 00:00, without any time-zone conversion.
    static std::int64_t ToUnixTime(const DateTime& date) { return date.UnixMilliseconds(); }
    static DateTime FromUnixTime(double seconds) {
        return DateTime::FromUnixMilliseconds(static_cast<std::int64_t>(seconds * 1000.0));
    }
    // Same year and day of the year as now (the game's clock).
    static bool IsToday(const DateTime& date);
    // Both ends included.
    static bool IsDateInRange(const DateTime& date, const DateTime& start, const DateTime& end) {
        return date >= start && date <= end;
    }
    // "hh:mm:ss" under one day, "d DAYS hh:mm:ss" from one day on.
    static std::string TimeSpanToString(const TimeSpan& span);
    static std::string TimeSpanToString(double seconds) { return TimeSpanToString(TimeSpan::FromSeconds(seconds)); }
    // Months from `previous` to `next`, modulo 12 (December to January is 1).
    static int MonthsInterval(const DateTime& next, const DateTime& previous);
};

using DateTimeExtension = DateTimeExtensions;

}  // namespace zr
