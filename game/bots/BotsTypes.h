#pragma once

namespace zr {

// Registers the bots' component types and makes the game manager create the bots manager of
// each match's mode.
void RegisterBotsTypes();

}  // namespace zr
