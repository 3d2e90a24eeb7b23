/*
 * Wraps one Detour tile and its query object: the tile comes from a build or from a cache file,
 * and Adopt makes it usable either way. LoadOrBuild ties the two together, using the input hash
 * both to name the cache file and to check it. Queries first snap their points to a polygon and
 * give up when none is near. Positions pass to Detour as pointers to the first of three packed
 * floats.
 */
#include "engine/nav/NavMesh.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include <DetourCommon.h>
#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/nav/internal/NavMeshBuilder.h"
#include "engine/nav/internal/NavMeshCache.h"
#include "engine/nav/internal/NavMeshImpl.h"

namespace zr {

namespace {

// Bounds the nodes one search may visit; a search that runs out gives the best path found so far.
constexpr int kMaxQueryNodes = 4096;
// Sizes the stack arrays for polygons and for corners. A longer route is cut off after this many
// polygons, and CalculatePath then reports it as partial.
constexpr int kMaxPathPolys = 256;

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

// Sixteen digits plus the terminator. Zero padding keeps the file names equally long: 255 becomes
// 00000000000000ff.
std::string HashText(std::uint64_t hash) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Takes ownership of `data` whether it succeeds or not, so callers must not free it. With
// DT_TILE_FREE_DATA the mesh frees the bytes once it holds the tile; a refused tile is freed here.
bool NavMesh::Impl::Adopt(unsigned char* data, int size) {
    Clear();
    mesh = dtAllocNavMesh();
    query = dtAllocNavMeshQuery();
    if (!mesh || !query || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // A tile that was not taken is still ours to free.
        if (!tile()) dtFree(data);
        Clear();
        return false;
    }
    // The mesh holds the tile by now and frees its data itself, so there is no dtFree on this
    // path.
    if (dtStatusFailed(query->init(mesh, kMaxQueryNodes))) {
        Clear();
        return false;
    }
    return true;
}

// Half extents of the box searched around a path or ray end. The default agent (radius 0.4, height
// 1.8) gives 0.8 across and 1.8 up and down; the lower limits keep the box usable for tiny agents.
void NavMesh::Impl::EndExtents(float* out) const {
    const float across = std::max(settings.agentRadius * 2.0f, 0.5f);
    out[0] = across;
    out[1] = std::max(settings.agentHeight, 1.0f);
    out[2] = across;
}

dtPolyRef NavMesh::Impl::Nearest(const float* pos, const float* extents, float* nearest) const {
    if (!query) return 0;
    // Stays zero when the query fails, so failure and nothing in range look the same to callers.
    dtPolyRef ref = 0;
    // Success with a zero ref means nothing in range; only the ref tells.
    query->findNearestPoly(pos, extents, &filter, &ref, nearest);
    return ref;
}

dtPolyRef NavMesh::Impl::Sample(const float* pos, float maxDistance, float* nearest) const {
    // Written as a negation so that a NaN distance is refused along with zero and negative ones.
    if (!(maxDistance > 0.0f)) return 0;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    const dtPolyRef ref = Nearest(pos, extents, nearest);
    // The search box reaches further along its diagonals than the sphere asked for.
    if (!ref || dtVdistSqr(pos, nearest) > maxDistance * maxDistance) return 0;
    return ref;
}

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
NavMesh::~NavMesh() = default;

std::uint64_t NavMesh::Hash(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    return HashNavMeshInput(geometry, settings);
}

// The old mesh goes before the new one is built, so a failed build does not fall back to it.
bool NavMesh::Build(const NavMeshGeometry& geometry, const NavMeshSettings& settings) {
    _impl->Clear();
    _impl->settings = settings;
    _impl->hash = Hash(geometry, settings);
    DetourTileData tile;
    std::string error;
    if (!BuildDetourTile(geometry, settings, tile, error)) {
        Log::Error("[NavMesh::Build] No navigation mesh: " + error);
        return false;
    }
    // Adopt owns the tile data from here on, also when it refuses it.
    if (!_impl->Adopt(tile.data, tile.size)) {
        Log::Error("[NavMesh::Build] Detour refused the built tile");
        return false;
    }
    return true;
}

// Writes Detour's tile bytes as they are, under the hash set by Build or Load. Without a tile
// nothing is written.
bool NavMesh::Save(const std::filesystem::path& file) const {
    const dtMeshTile* tile = _impl->tile();
    if (!tile || !tile->data) return false;
    return WriteNavCache(file, _impl->hash, tile->data, tile->dataSize);
}

bool NavMesh::Load(const std::filesystem::path& file, std::uint64_t expectedHash,
                   const NavMeshSettings& settings, std::string& error) {
    _impl->Clear();
    unsigned char* data = nullptr;
    int size = 0;
    // On success `data` is a buffer this function must pass on; Adopt takes it over just below.
    if (!ReadNavCache(file, expectedHash, data, size, error)) return false;
    if (!_impl->Adopt(data, size)) {
        error = "Detour refused the tile";
        return false;
    }
    // The settings come from the caller, not from the file; LoadOrBuild made the expected hash
    // from the same settings.
    _impl->settings = settings;
    _impl->hash = expectedHash;
    return true;
}

NavMesh::LoadResult NavMesh::LoadOrBuild(const NavMeshGeometry& geometry, const NavMeshSettings& settings,
                                         const std::filesystem::path& cacheDir) {
    const auto start = std::chrono::steady_clock::now();
    LoadResult result;
    result.mesh = std::make_shared<NavMesh>();
    const std::uint64_t hash = Hash(geometry, settings);
    // The error_code overloads report file system trouble without throwing. A failed existence
    // check then reads as no cache file and leads to a build.
    std::error_code ec;
    if (!cacheDir.empty()) {
        // Changed geometry or settings give another hash and so another file name; the earlier
        // file stays in the directory.
        result.cacheFile = cacheDir / ("navmesh_" + HashText(hash) + ".bin");
        if (std::filesystem::exists(result.cacheFile, ec)) {
            std::string error;
            if (result.mesh->Load(result.cacheFile, hash, settings, error)) {
                result.fromCache = true;
                result.milliseconds = MillisecondsSince(start);
                Log::Info(Format("[NavMesh::LoadOrBuild] Loaded {0} polygons from {1} in {2:F1} ms",
                                 result.mesh->polygonCount(), result.cacheFile.string(),
                                 result.milliseconds));
                return result;
            }
            Log::Warning(Format("[NavMesh::LoadOrBuild] Cache file {0} is unusable ({1}); rebuilding",
                                result.cacheFile.string(), error));
        }
    }
    if (!result.mesh->Build(geometry, settings)) {
        // A null mesh is how the caller learns of the failure; the time is still filled in.
        result.mesh.reset();
        result.milliseconds = MillisecondsSince(start);
        return result;
    }
    if (!cacheDir.empty()) {
        // The error code is not looked at, since a missing directory shows up as a failed Save.
        // That costs only a warning: the built mesh is returned all the same.
        std::filesystem::create_directories(cacheDir, ec);
        if (!result.mesh->Save(result.cacheFile))
            Log::Warning("[NavMesh::LoadOrBuild] Could not write the cache file " +
                         result.cacheFile.string());
    }
    result.milliseconds = MillisecondsSince(start);
    Log::Info(Format("[NavMesh::LoadOrBuild] Built {0} polygons in {1:F1} ms", result.mesh->polygonCount(),
                     result.milliseconds));
    return result;
}

bool NavMesh::isValid() const {
    return _impl->tile() != nullptr;
}
const NavMeshSettings& NavMesh::settings() const {
    return _impl->settings;
}
std::uint64_t NavMesh::hash() const {
    return _impl->hash;
}

bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& out) const {
    out = NavMeshHit{};
    float nearest[3];
    if (!_impl->Sample(&point.x, maxDistance, nearest)) return false;
    out.position = ToVec(nearest);
    // Straight up on slopes too; the polygon's own tilt is not looked up.
    out.normal = {0.0f, 1.0f, 0.0f};
    out.distance = glm::distance(point, out.position);
    out.hit = true;
    return true;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& out) const {
    // Clear sets PathInvalid, so each early return below leaves the right status behind.
    out.Clear();
    if (!isValid()) return false;
    const Impl& m = *_impl;
    float extents[3];
    m.EndExtents(extents);
    float start[3], end[3];
    const dtPolyRef startRef = m.Nearest(&from.x, extents, start);
    const dtPolyRef endRef = m.Nearest(&to.x, extents, end);
    if (!startRef || !endRef) return false;

    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status =
        m.query->findPath(startRef, endRef, start, end, &m.filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    // The second test catches a path that stops at another polygon than the goal's, for example
    // one cut off at the array size.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    // A partial path ends at the point of its last polygon nearest the goal.
    if (partial) m.query->closestPointOnPoly(polys[count - 1], end, end, nullptr);

    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    // Pulls the polygon chain tight into its turning points, start and end included, so a straight
    // walk over open floor gives two corners. The count stays 0 if the call fails.
    m.query->findStraightPath(start, end, polys, count, corners, nullptr, nullptr, &cornerCount,
                              kMaxPathPolys);
    out.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) out.corners.push_back(ToVec(&corners[i * 3]));
    out.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& out) const {
    // Preset to blocked at `from`, which is the answer the early returns give for an empty mesh or
    // a start off it.
    out = NavMeshHit{};
    out.position = from;
    out.hit = true;
    if (!isValid()) return true;
    const Impl& m = *_impl;
    float extents[3];
    m.EndExtents(extents);
    float start[3];
    const dtPolyRef startRef = m.Nearest(&from.x, extents, start);
    if (!startRef) return true;

    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    dtPolyRef visited[kMaxPathPolys];
    int visitedCount = 0;
    m.query->raycast(startRef, start, &to.x, &m.filter, &t, normal, visited, &visitedCount, kMaxPathPolys);
    const glm::vec3 s = ToVec(start);
    // Detour sets t to a huge value when the ray gets through, otherwise to the fraction
    // travelled. From x = 0 to x = 10 with t = 0.25 the ray stops at x = 2.5.
    const bool blocked = t <= 1.0f;
    glm::vec3 end = blocked ? s + (to - s) * t : to;
    // The ray is cast across the floor; put the end point back on it.
    if (visitedCount > 0) {
        // The last visited polygon is the one the ray ended in. If it gives no height there, the
        // straight line's height stays.
        float h = end.y;
        if (dtStatusSucceed(m.query->getPolyHeight(visited[visitedCount - 1], &end.x, &h))) end.y = h;
    }
    out.position = end;
    out.normal = ToVec(normal);
    // Measured from the snapped start rather than `from`, and after the height correction, so a
    // slope counts in full.
    out.distance = glm::distance(s, end);
    out.hit = blocked;
    return blocked;
}

// The counts, the size and the bounds here and below come from the single tile and are zero
// without one.
int NavMesh::polygonCount() const {
    const dtMeshTile* tile = _impl->tile();
    return tile && tile->header ? tile->header->polyCount : 0;
}

int NavMesh::vertexCount() const {
    const dtMeshTile* tile = _impl->tile();
    return tile && tile->header ? tile->header->vertCount : 0;
}

int NavMesh::dataSize() const {
    const dtMeshTile* tile = _impl->tile();
    return tile ? tile->dataSize : 0;
}

glm::vec3 NavMesh::boundsMin() const {
    const dtMeshTile* tile = _impl->tile();
    return tile && tile->header ? ToVec(tile->header->bmin) : glm::vec3(0.0f);
}

glm::vec3 NavMesh::boundsMax() const {
    const dtMeshTile* tile = _impl->tile();
    return tile && tile->header ? ToVec(tile->header->bmax) : glm::vec3(0.0f);
}

}  // namespace zr
