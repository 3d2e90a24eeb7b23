// Frame times of the client: the whole frame (game steps, drawing, the swap) and the part spent
// drawing, with the median, the 99th percentile and drawing's share of the total.
#pragma once

#include <string>
#include <vector>

namespace zr {

class FrameStats {
public:
    void Add(double frameMs, double drawMs);
    std::size_t count() const { return _frame.size(); }

    struct Summary {
        double medianMs = 0, p99Ms = 0;          // whole frames
        double drawMedianMs = 0, drawP99Ms = 0;  // drawing
        double drawShare = 0;                    // drawing time over frame time, 0 to 1
    };
    // Over the last `window` frames (all of them when 0).
    Summary Summarise(std::size_t window = 0) const;
    // "frames 600: median 8.1 ms, p99 11.9 ms; drawing median 5.2 ms, p99 7.7 ms, 63% of the time"
    std::string Describe() const;

private:
    std::vector<double> _frame, _draw;
};

}  // namespace zr
