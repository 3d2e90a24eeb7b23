// Whether a map of the game data ships with this build (its scene resource exists), so the match
// and mission lists offer only maps that can be loaded.
#pragma once

namespace zr {

class MapAvailability {
public:
    static bool IsMapAvailable(int mapIndex);
};

}  // namespace zr
