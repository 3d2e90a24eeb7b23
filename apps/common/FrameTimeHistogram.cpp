#include "apps/common/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zr {

std::size_t FrameTimeHistogram::BucketOf(double ms) {
    if (!(ms > kLeastMs)) return 0;
    const double index = std::log(ms / kLeastMs) / std::log(kBucketRatio);
    return index >= static_cast<double>(kBuckets - 1) ? kBuckets - 1 : static_cast<std::size_t>(index);
}

double FrameTimeHistogram::BucketMiddle(std::size_t bucket) {
    return kLeastMs * std::pow(kBucketRatio, static_cast<double>(bucket) + 0.5);
}

void FrameTimeHistogram::Add(double ms) {
    if (!(ms > 0)) ms = 0;
    ms = std::min(ms, kLargestMs);
    std::uint32_t& bucket = _buckets[BucketOf(ms)];
    // A bucket holds four billion frames, over two years of frames at 60 a second.
    if (bucket < std::numeric_limits<std::uint32_t>::max()) ++bucket;
    _leastMs = _count == 0 ? ms : std::min(_leastMs, ms);
    _worstMs = std::max(_worstMs, ms);
    _totalMs += ms;
    ++_count;
}

double FrameTimeHistogram::Percentile(double fraction) const {
    if (_count == 0) return 0;
    const double wanted = std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(_count));
    const auto rank = std::max<std::uint64_t>(1, static_cast<std::uint64_t>(wanted));
    if (rank >= _count) return _worstMs;
    if (rank == 1) return _leastMs;
    std::uint64_t seen = 0;
    // The top bucket holds everything past the range: only the worst is known there.
    for (std::size_t i = 0; i + 1 < kBuckets; ++i) {
        seen += _buckets[i];
        if (seen >= rank) return std::clamp(BucketMiddle(i), _leastMs, _worstMs);
    }
    return _worstMs;
}

}  // namespace zr
