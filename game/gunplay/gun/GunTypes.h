// Makes the player's gun component types known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterGunTypes();
}
