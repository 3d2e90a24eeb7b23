// Makes the profile's scene components (the purchaser, the icon provider) known by name.
#pragma once

namespace zr {
void RegisterProfileTypes();
}
