// `zrsim --map-info N`: loads map N of the game data's scene list, builds or loads its navigation
// mesh (cached under the data folder) and prints what a designer checks: the map's size, the
// mesh, how long the mesh took, and every spawn point by kind with whether it is on the mesh.
#pragma once

#include "apps/zrsim/SimOptions.h"

namespace zr {

class MapInfo {
public:
    explicit MapInfo(SimOptions options) : _options(std::move(options)) {}
    // The process exit code: 0 when the map loaded and every spawn point is on its mesh.
    int Run();

private:
    SimOptions _options;
};

}  // namespace zr
