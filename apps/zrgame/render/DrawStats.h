// What the client asks of the GPU each frame, counted where it asks: draw calls and triangles
// (a phone's budget is about 150 of each thousand), with the highest counts of the run kept for
// `--frame-stats`. Every draw of the renderer goes through these wrappers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "apps/zrgame/render/Gl.h"

namespace zr {

struct DrawStats {
    int drawCalls = 0;
    std::int64_t triangles = 0;

    // The counts of the frame being drawn, and the highest of any finished frame.
    static DrawStats& frame();
    static DrawStats& peak();
    // Ends a frame: its counts go into the peak and start again from zero; returns them.
    static DrawStats EndFrame();
};

inline void DrawTriangles(GLsizei first, GLsizei vertices) {
    DrawStats& stats = DrawStats::frame();
    ++stats.drawCalls;
    stats.triangles += vertices / 3;
    glDrawArrays(GL_TRIANGLES, first, vertices);
}

inline void DrawIndexedTriangles(GLsizei indices, GLsizei instances = 1) {
    DrawStats& stats = DrawStats::frame();
    ++stats.drawCalls;
    stats.triangles += static_cast<std::int64_t>(indices / 3) * instances;
    if (instances == 1)
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr);
    else
        glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, instances);
}

}  // namespace zr
