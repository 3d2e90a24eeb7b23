// Makes the damage model's component types known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterDamageTypes();
}
