/*
 * Collects two parallel series of durations, whole frames and the drawing within them, and reduces
 * them on demand to medians, 99th percentiles and drawing's share. Add appends to both series at
 * once, which is why Summarise can cut the same window from the end of each; Describe formats the
 * summary of the whole run.
 */
#include "apps/zrgame/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace zr {
namespace {

// The value below which `fraction` of the samples lie (nearest rank).
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // With 10 samples, 0.5 gives rank 5, the fifth smallest, and 0.99 gives ceil(9.9) = 10, the
    // largest. A rank of 0 is raised to 1 so that the index cannot fall below zero.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

void FrameStats::Add(double frameMs, double drawMs) {
    _frame.push_back(frameMs);
    _draw.push_back(drawMs);
}

FrameStats::Summary FrameStats::Summarise(std::size_t window) const {
    const std::size_t n = window == 0 ? _frame.size() : std::min(window, _frame.size());
    const std::vector<double> frame(_frame.end() - static_cast<std::ptrdiff_t>(n), _frame.end());
    const std::vector<double> draw(_draw.end() - static_cast<std::ptrdiff_t>(n), _draw.end());
    Summary s;
    s.medianMs = Percentile(frame, 0.5);
    s.p99Ms = Percentile(frame, 0.99);
    s.drawMedianMs = Percentile(draw, 0.5);
    s.drawP99Ms = Percentile(draw, 0.99);
    const double total = std::accumulate(frame.begin(), frame.end(), 0.0);
    s.drawShare = total > 0 ? std::accumulate(draw.begin(), draw.end(), 0.0) / total : 0;
    return s;
}

std::string FrameStats::Describe() const {
    const Summary s = Summarise();
    char text[256];
    std::snprintf(text, sizeof text,
                  "frames %zu: median %.2f ms, p99 %.2f ms; drawing median %.2f ms, p99 %.2f ms, %.0f%% of the time",
                  _frame.size(), s.medianMs, s.p99Ms, s.drawMedianMs, s.drawP99Ms, s.drawShare * 100);
    return text;
}

}  // namespace zr
