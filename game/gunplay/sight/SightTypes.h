// Makes the sight's component types known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterSightTypes();
}
