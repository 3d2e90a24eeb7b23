/*
 * Holds the running and peak counts; EndFrame raises calls and triangles separately, so the two
 * peaks may come from different frames.
 */
#include "apps/zrgame/render/DrawStats.h"

namespace zr {

DrawStats& DrawStats::frame() {
    static DrawStats counts;
    return counts;
}

DrawStats& DrawStats::peak() {
    static DrawStats counts;
    return counts;
}

DrawStats DrawStats::EndFrame() {
    const DrawStats done = std::exchange(frame(), {});
    DrawStats& top = peak();
    top.drawCalls = std::max(top.drawCalls, done.drawCalls);
    top.triangles = std::max(top.triangles, done.triangles);
    return done;
}

}  // namespace zr
