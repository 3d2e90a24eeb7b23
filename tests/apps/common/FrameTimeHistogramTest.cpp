// The frame statistics' histogram: the median, 99th percentile and worst of a long run within a
// bucket of the exact values, and any input, however wrong, counted without breaking it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "apps/common/FrameTimeHistogram.h"

namespace zr {
namespace {

double NearestRank(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

TEST(FrameTimeHistogram, GivesTheMedianP99AndWorstOfAMillionFramesWithinOnePercent) {
    // Frames of a match: mostly 2 to 6 ms, one in fifty a hitch of 20 to 40 ms, one of 250 ms.
    std::vector<double> frames;
    FrameTimeHistogram histogram;
    unsigned state = 12345;
    for (int i = 0; i < 1000000; ++i) {
        state = state * 1664525u + 1013904223u;
        const double unit = static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
        const double ms = i == 500000 ? 250.0 : i % 50 == 0 ? 20.0 + 20.0 * unit : 2.0 + 4.0 * unit;
        frames.push_back(ms);
        histogram.Add(ms);
    }
    EXPECT_EQ(histogram.count(), frames.size());
    for (double fraction : {0.5, 0.9, 0.99, 0.999}) {
        const double exact = NearestRank(frames, fraction);
        EXPECT_NEAR(histogram.Percentile(fraction), exact, exact * 0.01) << fraction;
    }
    EXPECT_DOUBLE_EQ(histogram.worstMs(), 250.0);
    EXPECT_DOUBLE_EQ(histogram.Percentile(1.0), 250.0);
}

TEST(FrameTimeHistogram, CountsTimesOutsideItsRangeWithoutBreaking) {
    FrameTimeHistogram histogram;
    EXPECT_EQ(histogram.Percentile(0.5), 0);  // no frames yet
    for (double ms : {-1.0, std::nan(""), 0.0, 1e-9, 1e9, std::numeric_limits<double>::infinity()})
        histogram.Add(ms);
    EXPECT_EQ(histogram.count(), 6u);
    EXPECT_EQ(histogram.Percentile(0.0), 0);
    EXPECT_TRUE(std::isfinite(histogram.Percentile(0.5)));
    EXPECT_TRUE(std::isfinite(histogram.worstMs()));
    EXPECT_GE(histogram.Percentile(1.0), 1e9 * 0.99);
}

TEST(FrameTimeHistogram, AOneFrameRunIsThatFrame) {
    FrameTimeHistogram histogram;
    histogram.Add(16.7);
    for (double fraction : {0.0, 0.5, 0.99, 1.0}) EXPECT_DOUBLE_EQ(histogram.Percentile(fraction), 16.7);
}

}  // namespace
}  // namespace zr
