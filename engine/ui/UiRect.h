// An axis-aligned rectangle of the user interface: its lower-left corner and its size, in
// canvas units or screen pixels (y up) depending on who made it.
#pragma once

#include <glm/vec2.hpp>

namespace zr {

struct UiRect {
    glm::vec2 position{0.0f};  // lower-left corner
    glm::vec2 size{0.0f};

    float x() const { return position.x; }
    float y() const { return position.y; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    glm::vec2 min() const { return position; }
    glm::vec2 max() const { return position + size; }
    glm::vec2 center() const { return position + size * 0.5f; }
    // Edges included, so a tap exactly on a border counts.
    bool Contains(glm::vec2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x <= position.x + size.x && p.y <= position.y + size.y;
    }
    UiRect Scaled(float factor) const { return {position * factor, size * factor}; }
    bool operator==(const UiRect&) const = default;
};

}  // namespace zr
