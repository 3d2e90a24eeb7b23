// Makes the match displays' component types known to prefabs and scenes by name: the mini-map
// and its pieces, the kill notice and the kill camera's panel.
#pragma once

namespace zr {
void RegisterHudTypes();
}
