// A navigation mesh built with Recast from a map's static geometry, answered by Detour: nearest
// points, paths with their status and rays along the floor. A built mesh is cached on disk under
// a hash of its geometry and settings, so the next load of the same map skips the build.
// The mesh follows the voxels: its surface lies up to one cell height above the floor and its
// edges keep the agent radius (give or take a cell) from walls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSettings.h"

namespace zr {

struct NavMeshAccess;

class NavMesh {
public:
    struct LoadResult {
        std::shared_ptr<NavMesh> mesh;  // null when the geometry gave no walkable area
        bool fromCache = false;
        double milliseconds = 0;  // wall time of the load or build (and cache write)
        std::filesystem::path cacheFile;
    };

    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Loads the mesh cached for this geometry and settings from `cacheDir`, or builds it and writes
    // the cache there. A cache file that fails its checks is logged and rebuilt; an empty
    // `cacheDir` builds without caching.
    static LoadResult LoadOrBuild(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                                  const std::filesystem::path& cacheDir);
    // FNV-1a 64 of the geometry, the settings and the build's format version.
    static std::uint64_t Hash(const NavMeshGeometry& geometry, const NavMeshSettings& settings);

    // Builds from scratch; false (logged) when nothing walkable came out.
    bool Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings);
    // Writes the mesh with a header (magic, version, hash, size, checksum); false when it cannot.
    bool Save(const std::filesystem::path& file) const;
    // Reads a file written by Save for `expectedHash`; on failure `error` says why and the mesh is
    // left empty.
    bool Load(const std::filesystem::path& file, std::uint64_t expectedHash, const NavMeshSettings& settings,
              std::string& error);

    bool isValid() const;
    const NavMeshSettings& settings() const;
    std::uint64_t hash() const;

    // The nearest point of the mesh within `maxDistance` metres of `point`; false (and out.hit
    // false) when there is none.
    bool SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& out) const;
    // The path from `from` to `to`, each mapped to the mesh within about an agent's size. True for
    // a complete or partial path; false (PathInvalid, no corners) when an end is off the mesh.
    bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& out) const;
    // Walks a ray along the mesh surface from `from` towards `to` (heights follow the floor).
    // True when it is stopped by an edge of the mesh before `to`: `out` is where and the wall's
    // normal. False when `to` is reached. A start off the mesh counts as blocked at the start.
    bool Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& out) const;

    int polygonCount() const;
    int vertexCount() const;
    int dataSize() const;  // bytes of the Detour mesh
    glm::vec3 boundsMin() const;
    glm::vec3 boundsMax() const;
    glm::vec3 boundsSize() const { return boundsMax() - boundsMin(); }

private:
    friend struct NavMeshAccess;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace zr
