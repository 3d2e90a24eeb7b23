// A rectangle on the screen in pixels: lower-left corner and size, y up from the bottom edge.
#pragma once

#include <glm/vec2.hpp>

namespace zr {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Overlaps(const ScreenRect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    // The same rectangle measured from the top edge of a screen `screenHeight` pixels tall, as
    // GUI code wants it.
    ScreenRect FlippedY(float screenHeight) const { return {x, screenHeight - (y + height), width, height}; }
    bool operator==(const ScreenRect&) const = default;
};

}  // namespace zr
