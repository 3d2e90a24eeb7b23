// The engine's key code for an SDL key, or None for keys the game has no code for.
#pragma once

#include <SDL2/SDL_keycode.h>

#include "engine/input/KeyCode.h"

namespace zr {

KeyCode KeyCodeFromSdl(SDL_Keycode key);

}  // namespace zr
