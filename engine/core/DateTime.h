// Calendar date and time on the local clock, to the millisecond, and spans between them. Text
// form is the invariant "MM/dd/yyyy HH:mm:ss".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zr {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t milliseconds) : _ms(milliseconds) {}
    static constexpr TimeSpan FromSeconds(double s) { return TimeSpan(static_cast<std::int64_t>(s * 1000.0)); }
    static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
    static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
    static constexpr TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

    constexpr std::int64_t TotalMilliseconds() const { return _ms; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ms) / 1000.0; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60.0; }
    constexpr double TotalHours() const { return TotalSeconds() / 3600.0; }
    constexpr double TotalDays() const { return TotalSeconds() / 86400.0; }
    // Components, truncated toward zero as .NET does.
    constexpr int Days() const { return static_cast<int>(_ms / 86400000); }
    constexpr int Hours() const { return static_cast<int>(_ms / 3600000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ms / 60000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ms / 1000 % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ms % 1000); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(_ms + o._ms); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(_ms - o._ms); }
    constexpr TimeSpan operator-() const { return TimeSpan(-_ms); }

private:
    std::int64_t _ms = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    // Month 1-12, day 1-31; out-of-range parts roll over as the calendar does.
    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0);
    // Milliseconds since 1970-01-01 00:00 on the same (local) clock.
    static constexpr DateTime FromUnixMilliseconds(std::int64_t ms) { return DateTime(ms); }
    constexpr std::int64_t UnixMilliseconds() const { return _ms; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;  // 1-366
    int DayOfWeek() const;  // 0 Sunday ... 6 Saturday
    DateTime Date() const;  // midnight of the same day
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime AddMilliseconds(std::int64_t ms) const { return DateTime(_ms + ms); }
    DateTime AddSeconds(double s) const { return DateTime(_ms + static_cast<std::int64_t>(s * 1000.0)); }
    DateTime AddMinutes(double m) const { return AddSeconds(m * 60.0); }
    DateTime AddHours(double h) const { return AddSeconds(h * 3600.0); }
    DateTime AddDays(double d) const { return AddSeconds(d * 86400.0); }
    DateTime AddMonths(int months) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    constexpr TimeSpan operator-(const DateTime& o) const { return TimeSpan(_ms - o._ms); }
    constexpr DateTime operator+(TimeSpan s) const { return DateTime(_ms + s.TotalMilliseconds()); }
    constexpr DateTime operator-(TimeSpan s) const { return DateTime(_ms - s.TotalMilliseconds()); }

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Reads "M/d/yyyy H:mm:ss" forms (one or two digits for month, day and hour, an optional time).
    static std::optional<DateTime> Parse(std::string_view text);

private:
    constexpr explicit DateTime(std::int64_t ms) : _ms(ms) {}
    std::int64_t _ms = 0;
};

}  // namespace zr
