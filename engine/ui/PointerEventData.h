// One pointer (a finger or the mouse) as the pointer handlers see it. Positions are screen
// pixels, origin bottom-left, y up; delta is the motion since the previous event.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace zr {

struct PointerEventData {
    static constexpr int kMouseId = -1;

    int pointerId = kMouseId;  // the finger id, or kMouseId
    int button = 0;            // mouse button (0 for fingers)
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    glm::vec2 pressPosition{0.0f};
    int clickCount = 0;
    bool dragging = false;
    bool eligibleForClick = false;
    Handle<GameObject> pointerEnter;  // what the pointer was over when pressed or released
    Handle<GameObject> pointerPress;  // where the press went
    Handle<GameObject> pointerDrag;   // where the drag goes
};

}  // namespace zr
