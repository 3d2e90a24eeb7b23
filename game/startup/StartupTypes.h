// Makes the start-up scene's component types known to scenes by name.
#pragma once

namespace zr {
void RegisterStartupTypes();
}
