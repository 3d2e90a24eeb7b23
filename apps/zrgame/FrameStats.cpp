/*
 * Adds each frame's times both to whole-run histograms and to a ring of recent frames, and
 * summarises either one through SummaryOf.
 */
#include "apps/zrgame/FrameStats.h"

#include <algorithm>
#include <cstdio>

namespace zr {
namespace {

FrameStats::Summary SummaryOf(const FrameTimeHistogram& frame, const FrameTimeHistogram& draw) {
    FrameStats::Summary s;
    s.medianMs = frame.Percentile(0.5);
    s.p99Ms = frame.Percentile(0.99);
    s.drawMedianMs = draw.Percentile(0.5);
    s.drawP99Ms = draw.Percentile(0.99);
    // A share of 0 stands in when no time has been counted, which avoids dividing by zero.
    s.drawShare = frame.totalMs() > 0 ? draw.totalMs() / frame.totalMs() : 0;
    return s;
}

}  // namespace

void FrameStats::Add(double frameMs, double drawMs) {
    _frame.Add(frameMs);
    _draw.Add(drawMs);
    _recent[_next % kRecentFrames] = {frameMs, drawMs};
    ++_next;
}

FrameStats::Summary FrameStats::Summarise(std::size_t window) const {
    if (window == 0) return SummaryOf(_frame, _draw);
    // The smallest of the three keeps the loop off slots not yet filled and off frames already
    // overwritten.
    const std::size_t n = std::min({window, kRecentFrames, _next});
    FrameTimeHistogram frame, draw;
    for (std::size_t i = 1; i <= n; ++i) {
        // Walks back from the newest: with _next at 250, i = 1 reads slot 249 % 240 = 9.
        const Recent& r = _recent[(_next - i) % kRecentFrames];
        frame.Add(r.frameMs);
        draw.Add(r.drawMs);
    }
    return SummaryOf(frame, draw);
}

std::string FrameStats::Describe() const {
    const Summary s = Summarise();
    char text[256];
    std::snprintf(
        text, sizeof text,
        "frames %zu: median %.2f ms, p99 %.2f ms; drawing median %.2f ms, p99 %.2f ms, %.0f%% of the time",
        count(), s.medianMs, s.p99Ms, s.drawMedianMs, s.drawP99Ms, s.drawShare * 100);
    return text;
}

}  // namespace zr
