// Frame times of the client: the whole frame (game steps, drawing, the swap) and the part spent
// drawing, with the median, the 99th percentile and drawing's share of the total. The whole run
// is kept in histograms and only the last frames one by one, so the memory stays the same however
// long the client runs.
#pragma once

#include <array>
#include <string>

#include "apps/common/FrameTimeHistogram.h"

namespace zr {

class FrameStats {
public:
    // The most recent frames a window summary can look at.
    static constexpr std::size_t kRecentFrames = 240;

    void Add(double frameMs, double drawMs);
    std::size_t count() const { return static_cast<std::size_t>(_frame.count()); }

    struct Summary {
        double medianMs = 0, p99Ms = 0;          // whole frames
        double drawMedianMs = 0, drawP99Ms = 0;  // drawing
        double drawShare = 0;                    // drawing time over frame time, 0 to 1
    };
    // Over the last `window` frames (at most kRecentFrames), or the whole run when 0.
    Summary Summarise(std::size_t window = 0) const;
    // "frames 600: median 8.1 ms, p99 11.9 ms; drawing median 5.2 ms, p99 7.7 ms, 63% of the time"
    std::string Describe() const;

private:
    FrameTimeHistogram _frame, _draw;
    struct Recent {
        double frameMs = 0, drawMs = 0;
    };
    std::array<Recent, kRecentFrames> _recent{};  // a ring: the newest at _next - 1
    std::size_t _next = 0;
};

}  // namespace zr
