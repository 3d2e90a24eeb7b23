/*
 * Checks text formatting with numbered placeholders, and a date type's text form, parsing limits
 * and calendar arithmetic, by comparing results with fixed values.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

namespace zr {
namespace {

TEST(Format, WritesCompositePatternsAsTheGameTextsUseThem) {
    // Escaped braces come out as single ones, and a placeholder without an argument stays as
    // written. The F0 case formats about 2.51, so its result doesn't depend on how an exact half
    // rounds.
    struct Case {
        std::string expected, actual;
    } cases[] = {
        {"10/100", Format("{0}/{1}", 10, 100.0f)},
        {"07:05:09", Format("{0:00}:{1:00}:{2:00}", 7, 5, 9)},
        {"2.5", Format("{0:F1}", 2.46f)},
        {"3", Format("{0:F0}", 2.5f + 0.01f)},
        {"1,234,567", Format("{0:N0}", 1234567)},
        {"0.3", Format("{0}", 0.3f)},
        {"{0} stays", Format("{{0}} stays")},
        {"{5} unknown", Format("{5} unknown", 1)},
        {"Step ConfigWebLoadStep (30) failed: x", Format("Step {0} ({1}) failed: {2}", "ConfigWebLoadStep", 30, "x")},
    };
    for (auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(DateTime, RoundTripsTheInvariantTextForm) {
    DateTime d = DateTime::From(2026, 2, 3, 4, 5, 6);
    EXPECT_EQ(d.ToString(), "02/03/2026 04:05:06");
    auto parsed = DateTime::Parse("02/03/2026 04:05:06");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, d);
    // Month comes first, and leading zeros are optional when reading.
    EXPECT_EQ(DateTime::Parse("2/3/2026 4:05:06"), d);
    // Month 13 and day 40 are both out of range.
    EXPECT_FALSE(DateTime::Parse("13/40/2026 00:00:00"));
    EXPECT_FALSE(DateTime::Parse("garbage"));
    // A stored date with a year past four digits (found by fuzzing) would overflow the months.
    EXPECT_FALSE(DateTime::Parse("2/8/777777771"));
    // The last second of the largest four-digit year must still parse.
    EXPECT_TRUE(DateTime::Parse("12/31/9999 23:59:59"));
}

TEST(DateTime, KnowsTheCalendar) {
    DateTime d = DateTime::From(2024, 12, 31, 23, 59, 59);
    // 2024 is a leap year.
    EXPECT_EQ(d.DayOfYear(), 366);
    EXPECT_EQ(d.AddSeconds(1).Year(), 2025);
    // February 2026 has no 31st, so the day is cut to the 28th.
    EXPECT_EQ(DateTime::From(2026, 1, 31).AddMonths(1), DateTime::From(2026, 2, 28));
    EXPECT_EQ(DateTime::From(1970, 1, 1).UnixMilliseconds(), 0);
    // Days count from Sunday as 0.
    EXPECT_EQ(DateTime::From(2026, 12, 22).DayOfWeek(), 2);  // a Tuesday
}

}  // namespace
}  // namespace zr
