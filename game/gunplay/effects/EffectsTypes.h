// Makes the small effect components known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterEffectsTypes();
}
