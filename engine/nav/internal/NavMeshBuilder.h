// Runs Recast over a map's geometry and packs the result as one Detour tile.
#pragma once

#include <string>

#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSettings.h"

namespace zr {

struct DetourTileData {
    unsigned char* data = nullptr;  // dtAlloc'd; whoever takes it frees it
    int size = 0;
};

// False with `error` set when the input is unusable or nothing walkable came out.
bool BuildDetourTile(const NavMeshGeometry& geometry, const NavMeshSettings& settings, DetourTileData& out,
                     std::string& error);

}  // namespace zr
