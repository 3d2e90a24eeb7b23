// Makes the aim assists' component types known to prefabs and scenes by name: the player's look
// step and auto-shoot, and the target zones of the bots.
#pragma once

namespace zr {
void RegisterAutoAimTypes();
}
