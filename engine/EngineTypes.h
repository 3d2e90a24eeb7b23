// Makes the engine's component types known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterEngineTypes();
}
