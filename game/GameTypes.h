// Makes every component type of the game known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterGameTypes();
}
