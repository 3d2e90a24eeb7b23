// Makes the weapons module's component types known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterWeaponsTypes();
}
