// The game's view of the player's input for the current frame: keys, mouse, touches, axes and
// buttons. Values change only in the input phase at the start of each frame. Screen positions
// are pixels, origin bottom-left, y up.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace zr {

class Input {
public:
    // Drivers report into the frame from the next input phase on; they go with the engine.
    static void AddDriver(std::shared_ptr<InputDriver> driver);
    static void RemoveDriver(const InputDriver* driver);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);  // true in the frame of the press only
    static bool GetKeyUp(KeyCode key);    // true in the frame of the release only
    static bool anyKey();
    static bool anyKeyDown();

    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec2 mouseScrollDelta();

    static int touchCount();
    // The touch at `index` in [0, touchCount); a bad index is logged and gives an empty touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    // Smoothed value of a named axis, -1 to 1 for key axes ("Horizontal", "Vertical"), mouse
    // motion × 0.1 for "Mouse X" / "Mouse Y". 0 (logged once) for an unknown axis.
    static float GetAxis(std::string_view axis);
    // The same without smoothing: -1, 0 or 1 for key axes.
    static float GetAxisRaw(std::string_view axis);
    // Virtual buttons: "Fire1" (left mouse, left ctrl), "Fire2", "Fire3", "Jump", "Submit", "Cancel".
    static bool GetButton(std::string_view button);
    static bool GetButtonDown(std::string_view button);
    static bool GetButtonUp(std::string_view button);
    static void ResetInputAxes();
};

}  // namespace zr
