// Makes the profile's scene components (the purchaser, the icon provider) known by name, and
// tells the weapon catalogue which weapons the daily rewards and the battle pass give.
#pragma once

namespace zr {
void RegisterProfileTypes();
}
