// The Detour side of a NavMesh, shared by the nav module's own sources (the crowd needs the
// mesh and a query). Never included from a public header.
#pragma once

#include <cstdint>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

namespace zr {

// Polygon flag of walkable ground; Recast leaves flags at 0 and Detour's filter needs one set.
inline constexpr unsigned short kNavFlagWalk = 0x01;

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    NavMeshSettings settings;
    std::uint64_t hash = 0;

    Impl() {
        filter.setIncludeFlags(kNavFlagWalk);
        filter.setExcludeFlags(0);
    }
    ~Impl() { Clear(); }

    void Clear() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
        query = nullptr;
        mesh = nullptr;
    }
    // Takes `data` (allocated with dtAlloc) as the mesh's single tile; frees it on failure.
    bool Adopt(unsigned char* data, int size);
    // The single tile, or null while there is no mesh (an empty slot has no header).
    const dtMeshTile* tile() const {
        const dtMeshTile* t = mesh ? static_cast<const dtNavMesh*>(mesh)->getTile(0) : nullptr;
        return t && t->header ? t : nullptr;
    }
    // Half extents within which the ends of a path are looked for: about an agent's size.
    void EndExtents(float* out) const;
    // The nearest walkable polygon within `extents` of `pos`, or 0.
    dtPolyRef Nearest(const float* pos, const float* extents, float* nearest) const;
    // The nearest walkable polygon within `maxDistance` metres (a sphere, not a box), or 0.
    dtPolyRef Sample(const float* pos, float maxDistance, float* nearest) const;
};

struct NavMeshAccess {
    using Impl = NavMesh::Impl;
    static NavMesh::Impl& Of(NavMesh& mesh) { return *mesh._impl; }
    static const NavMesh::Impl& Of(const NavMesh& mesh) { return *mesh._impl; }
};

// The nav module's own name for a mesh's Detour side.
using NavMeshDetour = NavMeshAccess::Impl;

}  // namespace zr
