// Makes the in-match markers' component types known to prefabs and scenes by name, and has the
// bots show theirs.
#pragma once

namespace zr {
void RegisterIndicatorsTypes();
}
