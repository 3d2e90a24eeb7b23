// Makes the advertising components known to scenes and prefabs by name.
#pragma once

namespace zr {
void RegisterServicesTypes();
}
