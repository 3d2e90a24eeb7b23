/*
 * Compares the floatchars functions with the native std::to_chars and std::from_chars, which serve
 * as the reference, so the library running the tests must support them for floating point. Writing
 * is checked on chosen edge values and on seeded random floats, reading on whole, cut-off and
 * malformed texts.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "cmake/web/FloatChars.h"

namespace zr {
namespace {

// Without a format, to_chars picks the shorter of fixed and scientific notation. The longest fixed
// text here, for 5e-324, takes 326 characters and fits the buffer. to_chars adds no terminating
// zero, so the end comes from result.ptr.
template <class F>
std::string Standard(F value, bool fixed) {
    char buffer[512];
    auto result = fixed ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                        : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The web build writes numbers with these; they must match the native library's text exactly,
// or a profile saved in a browser would read differently on a phone.
TEST(FloatChars, WritesWhatToCharsWrites) {
    // Includes negative zero, whose sign must be kept, the largest float and the smallest one
    // above zero. The flag passed along is true for floats and false for doubles: 0.1f needs only
    // "0.1" as a float but many more digits as a double.
    const float floats[] = {0.0f,       -0.0f,         1.0f,   0.1f, 0.3f,       100.0f,  1e20f,   1.5e-7f,
                            123456.79f, 3.4028235e38f, 1e-45f, 2.5f, 1234567.0f, 0.0001f, 65536.0f};
    for (float f : floats) {
        EXPECT_EQ(floatchars::Shortest(f, true), Standard(f, false)) << f;
        EXPECT_EQ(floatchars::ShortestFixed(f, true), Standard(f, true)) << f;
    }
    const double doubles[] = {0.1, 1.0 / 3.0, 1e300, 5e-324, 123.456, 1e15, 1e16, 99.5};
    for (double d : doubles) {
        EXPECT_EQ(floatchars::Shortest(d, false), Standard(d, false)) << d;
        EXPECT_EQ(floatchars::ShortestFixed(d, false), Standard(d, true)) << d;
    }
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        // Random bits reach every size of float, tiny and huge alike, which a range of values
        // would hardly do. Infinities and NaNs are skipped. The fixed seed repeats the same bits
        // on every run.
        const auto bits = static_cast<std::uint32_t>(random());
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        ASSERT_EQ(floatchars::Shortest(f, true), Standard(f, false)) << bits;
        const float game = std::uniform_real_distribution<float>(-5000.0f, 5000.0f)(random);
        ASSERT_EQ(floatchars::ShortestFixed(game, true), Standard(game, true)) << game;
    }
}

TEST(FloatChars, ReadsWhatFromCharsReadsAndStopsWhereItStops) {
    const char* texts[] = {"1.5", "-0.25", "3e2", "2.5E-3", ".5", "5.", "12abc", "1e",
                           "1e+", "-",     "",    "abc",    "+1", " 1", "7.25x", "1e-2px"};
    for (std::string text : texts) {
        // Only the count is compared when from_chars refuses a text such as "+1" or " 1".
        // Otherwise both must stop at the same character: "1e" uses one, as an exponent without
        // digits is left unread, and "1e-2px" uses four.
        double expected = -1, actual = -1;
        const auto standard = std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::size_t used = floatchars::Read(text, actual);
        if (standard.ec != std::errc()) {
            EXPECT_EQ(used, 0u) << '"' << text << '"';
            continue;
        }
        EXPECT_EQ(used, static_cast<std::size_t>(standard.ptr - text.data())) << '"' << text << '"';
        EXPECT_EQ(actual, expected) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace zr
