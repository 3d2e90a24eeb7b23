// Makes the menu windows and widgets known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterMenusTypes();
}
