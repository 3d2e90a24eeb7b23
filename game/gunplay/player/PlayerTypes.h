// Makes the touch controls' and the player character's component types known by name.
#pragma once

namespace zr {
void RegisterPlayerTypes();
}
