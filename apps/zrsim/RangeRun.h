// `zrsim --range [--map N]`: the firing range. The player spawns on map N armed with the whole
// catalogue (or the weapons asked for), an autopilot on the player's own input path draws each
// weapon, empties its magazines at a wall, reloads, throws the grenades and switches on; then
// each weapon's shots, bullets, hits, reloads and time per magazine are printed. Frames run at
// the fixed step as fast as the machine allows; the profile is not touched.
#pragma once

#include "apps/zrsim/SimOptions.h"

namespace zr {

class RangeRun {
public:
    explicit RangeRun(SimOptions options) : _options(std::move(options)) {}
    // The process exit code: 0 when every weapon ran through without a warning or an error.
    int Run();

private:
    SimOptions _options;
};

}  // namespace zr
