// The engine's key code for a browser key, by the key's place on the keyboard (KeyboardEvent.code:
// "KeyW", "Digit1", "ShiftLeft"), so WASD stays where it is on any layout; None for keys the
// game has no code for.
#pragma once

#include <string_view>

#include "engine/input/KeyCode.h"

namespace zr {

KeyCode KeyCodeFromDom(std::string_view code);

}  // namespace zr
