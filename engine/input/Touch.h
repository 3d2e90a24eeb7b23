// One finger on the screen during a frame. Positions are screen pixels, origin bottom-left,
// y up; deltaPosition is the movement since the previous frame.
#pragma once

#include <glm/vec2.hpp>

namespace zr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};
    glm::vec2 rawPosition{0.0f};  // where the finger went down
    float deltaTime = 0;          // seconds since the touch last changed
    int tapCount = 1;
};

}  // namespace zr
