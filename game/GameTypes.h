// Makes every component type of the game (and of the kit it stands on) known to prefabs and scenes
// by name.
#pragma once

namespace zr {
void RegisterGameTypes();
}
