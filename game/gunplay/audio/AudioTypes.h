// Makes the menu sound components known to prefabs and scenes by name.
#pragma once

namespace zr {
void RegisterAudioTypes();
}
