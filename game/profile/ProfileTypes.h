// Makes the profile's scene components (the purchaser, the icon provider) known by name, and
// tells the weapon catalogue which weapons the daily rewards give.
#pragma once

namespace zr {
void RegisterProfileTypes();
}
