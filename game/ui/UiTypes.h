// Makes the menu core's component types (windows, the window manager, the banner, the news shower,
// the reward popup and the shared widgets) known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterUiTypes();
}
