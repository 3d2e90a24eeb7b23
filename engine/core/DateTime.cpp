/*
 * Stores a moment as one count of local milliseconds since 1970 and derives the calendar fields
 * from it on demand. The getters split that count into a day number and the milliseconds within
 * the day, and <chrono> turns the day number into a date. From goes the other way and lets odd
 * values roll over, so Parse does its own strict checks before calling it.
 */
#include "engine/core/DateTime.h"

#include <charconv>
#include <chrono>
#include <cstdio>

namespace zr {
namespace {

using namespace std::chrono;

constexpr std::int64_t kMsPerDay = 86400000;

// Rounds down where plain division rounds toward zero, so times before 1970 fall on the right day:
// -1 ms gives day -1, and MsOfDay then gives 86399999, which is 23:59:59.999 on 1969-12-31.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

year_month_day CivilDay(std::int64_t ms) { return year_month_day(sys_days(days(FloorDiv(ms, kMsPerDay)))); }

std::int64_t MsOfDay(std::int64_t ms) { return ms - FloorDiv(ms, kMsPerDay) * kMsPerDay; }

}  // namespace

DateTime DateTime::From(int y, int mo, int d, int h, int mi, int s, int milli) {
    // Normalise months first so day overflow rolls into the right month.
    int monthIndex = (y * 12 + (mo - 1));
    // Month 14 of 2024 gives index 24301, so month 2 of 2025; month 0 gives December of the year
    // before.
    year_month_day first(year(monthIndex / 12), month(static_cast<unsigned>(monthIndex % 12 + 1)), day(1));
    std::int64_t dayNumber = sys_days(first).time_since_epoch().count() + (d - 1);
    // Widening the hour first keeps the sum in 64 bits; hour 25 runs into the next day.
    std::int64_t ms = dayNumber * kMsPerDay + ((static_cast<std::int64_t>(h) * 60 + mi) * 60 + s) * 1000 + milli;
    return DateTime(ms);
}

int DateTime::Year() const { return static_cast<int>(CivilDay(_ms).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilDay(_ms).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilDay(_ms).day())); }
int DateTime::Hour() const { return static_cast<int>(MsOfDay(_ms) / 3600000); }
int DateTime::Minute() const { return static_cast<int>(MsOfDay(_ms) / 60000 % 60); }
int DateTime::Second() const { return static_cast<int>(MsOfDay(_ms) / 1000 % 60); }
int DateTime::Millisecond() const { return static_cast<int>(MsOfDay(_ms) % 1000); }

int DateTime::DayOfYear() const {
    auto ymd = CivilDay(_ms);
    sys_days jan1 = sys_days(year_month_day(ymd.year(), January, day(1)));
    return static_cast<int>((sys_days(ymd) - jan1).count()) + 1;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(weekday(sys_days(days(FloorDiv(_ms, kMsPerDay)))).c_encoding());
}

DateTime DateTime::Date() const { return DateTime(FloorDiv(_ms, kMsPerDay) * kMsPerDay); }

DateTime DateTime::AddMonths(int months) const {
    auto ymd = CivilDay(_ms);
    int monthIndex = static_cast<int>(ymd.year()) * 12 + static_cast<int>(static_cast<unsigned>(ymd.month())) - 1 +
                     months;
    year_month_day target(year(monthIndex / 12), month(static_cast<unsigned>(monthIndex % 12 + 1)), ymd.day());
    // Jan 31 plus one month names Feb 31, which sys_days would roll into March, so the last day of
    // February is taken instead.
    if (!target.ok()) target = year_month_day_last(target.year(), month_day_last(target.month()));
    return DateTime(sys_days(target).time_since_epoch().count() * kMsPerDay + MsOfDay(_ms));
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(),
                  Second());
    return buffer;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    const char separators[6] = {'/', '/', ' ', ':', ':', '\0'};
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (p < end && *p == ' ') ++p;
    int count = 0;
    for (; count < 6 && p < end; ++count) {
        auto r = std::from_chars(p, end, parts[count]);
        // from_chars accepts a minus sign, so negative parts are refused here.
        if (r.ec != std::errc() || parts[count] < 0) return std::nullopt;
        p = r.ptr;
        if (p < end && count < 5 && *p == separators[count]) ++p;
        else if (p < end && *p != ' ') return std::nullopt;
    }
    while (p < end && *p == ' ') ++p;
    // Three parts are a date alone, five or six add a time with seconds defaulting to 0. An hour
    // without minutes is refused, and so is empty text.
    if (p != end || (count != 3 && count < 5)) return std::nullopt;
    int mo = parts[0], d = parts[1], y = parts[2];
    // The text form has a four-digit year; a longer one (a damaged record) would overflow the
    // month count.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || y < 1 || y > 9999 || parts[3] > 23 || parts[4] > 59 ||
        parts[5] > 59)
        return std::nullopt;
    // Feb 30 passes the range checks above, but From would turn it into a day in March.
    if (!year_month_day(year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))).ok())
        return std::nullopt;
    return From(y, mo, d, parts[3], parts[4], parts[5]);
}

}  // namespace zr
