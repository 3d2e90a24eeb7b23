#include "apps/zrweb/CanvasSizing.h"

#include <algorithm>
#include <cmath>

namespace zr {

glm::ivec2 CanvasSizing::PixelSize(glm::vec2 cssSize, double devicePixelRatio, bool touch) {
    const double width = std::max(1.0, static_cast<double>(cssSize.x));
    const double height = std::max(1.0, static_cast<double>(cssSize.y));
    double ratio =
        std::min(devicePixelRatio > 0 ? devicePixelRatio : 1.0, touch ? kMaxTouchRatio : kMaxRatio);
    // A window larger than the budget at this ratio draws fewer pixels than it shows (the browser
    // scales the picture up), down to one pixel per CSS pixel's worth of the budget.
    const double pixels = width * height * ratio * ratio;
    if (pixels > kMaxPixels) ratio *= std::sqrt(kMaxPixels / pixels);
    return {std::max(1, static_cast<int>(std::lround(width * ratio))),
            std::max(1, static_cast<int>(std::lround(height * ratio)))};
}

}  // namespace zr
