// A named axis or button: keys that push it negative or positive (buttons use the positive keys
// only), or mouse motion. Key axes ease towards their target at `sensitivity` units per second
// and fall back at `gravity`; `snap` jumps to 0 when the direction reverses.
#pragma once

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace zr {

struct InputAxis {
    enum class Kind { Keys, MouseX, MouseY, MouseWheel, Virtual };

    std::string name;
    Kind kind = Kind::Keys;
    KeyCode negative = KeyCode::None, positive = KeyCode::None;
    KeyCode altNegative = KeyCode::None, altPositive = KeyCode::None;
    float sensitivity = 3;  // key axes: units per second; mouse axes: units per pixel
    float gravity = 3;      // units per second back to 0
    bool snap = true;

    // Horizontal, Vertical, Fire1-3, Jump, Submit, Cancel, Mouse X, Mouse Y, Mouse ScrollWheel.
    static std::vector<InputAxis> Defaults();
};

}  // namespace zr
