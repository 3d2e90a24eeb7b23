// `zrsim --duel [--map N]`: the damage duel. The player spawns on map N with the whole catalogue
// (or the weapons asked for) and a dummy wearing the player's body template (its hit boxes, armour
// from an inventory) stands down a clear lane; the duel's autopilot shoots it at each distance,
// body and head, with and without armour, then while it walks, and prints for every case the
// damage per hit and the hits to kill beside what the damage formula says. Nothing is saved.
#pragma once

#include "apps/zrsim/SimOptions.h"

namespace zr {

class DuelRun {
public:
    explicit DuelRun(SimOptions options) : _options(std::move(options)) {}
    // The process exit code: 0 when every case agrees with the formula and nothing was logged
    // as a warning or an error.
    int Run();

private:
    SimOptions _options;
};

}  // namespace zr
