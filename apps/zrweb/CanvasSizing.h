// How many pixels the canvas draws: its size in CSS pixels times the device's pixel ratio, the
// ratio capped (a phone's 3× screen drawn at full density would cost it its frame rate) and the
// picture kept within a pixel budget. Never below one pixel each way.
#pragma once

#include <glm/vec2.hpp>

namespace zr {

class CanvasSizing {
public:
    static constexpr double kMaxRatio = 2.0;       // desktops and tablets
    static constexpr double kMaxTouchRatio = 1.5;  // phones: their GPUs fill fewer pixels
    static constexpr double kMaxPixels = 1920.0 * 1080.0;

    // `cssSize` in CSS pixels, `devicePixelRatio` > 0 as the browser reports it.
    static glm::ivec2 PixelSize(glm::vec2 cssSize, double devicePixelRatio, bool touch);
};

}  // namespace zr
