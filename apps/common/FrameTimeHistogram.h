// Frame times in constant memory: a histogram of logarithmic buckets, each about 1% wide, from
// 1 µs to 100 s, so a run of any length (a thousand matches, a client left open for days) keeps
// the same few kilobytes and still gives its median, 99th percentile and worst frame.
#pragma once

#include <array>
#include <cstdint>

namespace zr {

class FrameTimeHistogram {
public:
    // A frame's time in milliseconds; a negative or not-a-number time counts as 0, one past the
    // range in the top bucket (the worst keeps its value, up to 10^12 ms).
    void Add(double ms);

    std::uint64_t count() const { return _count; }
    double totalMs() const { return _totalMs; }
    double worstMs() const { return _worstMs; }
    // The time below which `fraction` (0 to 1) of the frames lie, by nearest rank, within one
    // bucket (1%) of the exact value and never above the worst; 0 without frames.
    double Percentile(double fraction) const;

private:
    static constexpr double kLeastMs = 0.001;
    static constexpr double kBucketRatio = 1.01;
    static constexpr std::size_t kBuckets = 1852;  // 1 µs × 1.01^1852 ≈ 100 s
    static constexpr double kLargestMs = 1e12;

    static std::size_t BucketOf(double ms);
    static double BucketMiddle(std::size_t bucket);

    std::array<std::uint32_t, kBuckets> _buckets{};
    std::uint64_t _count = 0;
    double _totalMs = 0, _worstMs = 0, _leastMs = 0;
};

}  // namespace zr
