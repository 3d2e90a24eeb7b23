// What an input driver may report. The input system applies the reports to the frame being
// built: presses and releases, pointer motion, touches and axis overrides. Positions are screen
// pixels, origin bottom-left, y up (the client flips the window's y).
#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace zr {

class InputSink {
public:
    virtual ~InputSink() = default;

    virtual void KeyDown(KeyCode key) = 0;
    virtual void KeyUp(KeyCode key) = 0;
    // Mouse buttons 0 (left), 1 (right), 2 (middle)...
    virtual void MouseButtonDown(int button) = 0;
    virtual void MouseButtonUp(int button) = 0;
    virtual void MouseMoveTo(glm::vec2 position) = 0;
    // Relative motion (a captured mouse): moves the pointer and adds to this frame's delta.
    virtual void MouseMoveBy(glm::vec2 delta) = 0;
    virtual void MouseScroll(glm::vec2 delta) = 0;
    virtual void TouchBegan(int fingerId, glm::vec2 position) = 0;
    virtual void TouchMoved(int fingerId, glm::vec2 position) = 0;
    virtual void TouchEnded(int fingerId) = 0;
    virtual void TouchCanceled(int fingerId) = 0;
    // Holds an axis ("Horizontal", "Mouse X"...) at `value` until cleared: a virtual stick.
    virtual void SetAxis(std::string_view axis, float value) = 0;
    virtual void ClearAxis(std::string_view axis) = 0;
};

}  // namespace zr
