// Makes the menu's component types (windows, the window manager, the banner, the news shower)
// known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterUiTypes();
}
