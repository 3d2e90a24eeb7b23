// Makes the in-match markers' component types known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterIndicatorsTypes();
}
