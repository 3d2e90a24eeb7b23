// Makes the localisation's view components known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterLocalizationTypes();
}
