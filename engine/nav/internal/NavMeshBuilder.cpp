/*
 * Turns a list of triangles into the bytes of a single Detour tile, in stages that set the error
 * text and stop the build when they fail. The input is checked first, then settings in metres
 * become voxel counts, the triangles are voxelised into a compact height field, and that is cut
 * into regions, contours and polygons, which are packed with their flags. The order is fixed
 * because each stage reads what the one before it produced. The Recast objects live in
 * unique_ptrs, so an early return frees them.
 */
#include "engine/nav/internal/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/nav/internal/NavMeshImpl.h"

namespace zr {

namespace {

// Sends Recast's own warnings and errors to the game's log; progress chatter is dropped.
class RecastLog : public rcContext {
public:
    // True turns the context's logging on; with it off, rcContext would drop messages before they
    // reach doLog.
    RecastLog() : rcContext(true) {}

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_PROGRESS) return;
        // The length is given separately; the clamp keeps a negative one from becoming a huge
        // size_t.
        std::string text =
            "[NavMesh::Build] Recast: " + std::string(msg, static_cast<std::size_t>(std::max(len, 0)));
        if (category == RC_LOG_ERROR)
            Log::Error(text);
        else
            Log::Warning(text);
    }
};

// Deleter with the Recast free function as a template argument, so each pointer type below is tied
// to its matching rcFree call.
template <class T, void (*Free)(T*)>
struct RecastFree {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastFree<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastFree<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastFree<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastFree<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastFree<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

bool CheckInput(const NavMeshGeometry& geometry, const NavMeshSettings& s, std::string& error) {
    if (geometry.empty() || geometry.indices.size() % 3 != 0) {
        error = "the geometry has no triangles";
        return false;
    }
    const int vertexCount = static_cast<int>(geometry.vertices.size());
    // Recast indexes the vertex array with these values directly, so a bad one would read outside
    // it.
    for (int i : geometry.indices)
        if (i < 0 || i >= vertexCount) {
            error = "a triangle index is out of range";
            return false;
        }
    // NaN or infinity would spread into the bounds and from there into the grid size.
    for (auto& v : geometry.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = "a vertex is not a finite number";
            return false;
        }
    // Written as !(x > 0) so that NaN in a cell size or the agent height is refused too. A radius
    // of 0 is accepted.
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f) || !(s.agentHeight > 0.0f) || s.agentRadius < 0.0f) {
        error = "cell size, cell height and agent height must be positive";
        return false;
    }
    return true;
}

// Rounds against the agent when metres become voxels: height and radius go up, climb goes down.
// With both cell sizes at 0.25, a height of 1.8 gives ceil(7.2) = 8, a radius of 0.6 gives
// ceil(2.4) = 3 and a climb of 0.6 gives floor(2.4) = 2.
rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = std::clamp(s.agentMaxSlope, 0.0f, 90.0f);
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(std::max(s.agentMaxClimb, 0.0f) / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(std::max(s.edgeMaxLength, 0.0f) / cfg.cs);
    cfg.maxSimplificationError = std::max(s.edgeMaxError, 0.0f);
    // Region sizes are side lengths in cells while Recast wants areas, so 8 becomes 64 cells.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(s.regionMergeSize * s.regionMergeSize);
    // Detour's polygons have room for DT_VERTS_PER_POLYGON vertices, and fewer than 3 make no
    // polygon.
    cfg.maxVertsPerPoly = std::clamp(s.maxVertsPerPoly, 3, DT_VERTS_PER_POLYGON);
    // A distance of 0 tells Recast to take no height samples inside polygons. From 0.9 up the
    // setting counts cells: 6 at a cell size of 0.25 samples every 1.5 m.
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * std::max(s.detailSampleMaxError, 0.0f);
    rcCalcBounds(&geometry.vertices[0].x, static_cast<int>(geometry.vertices.size()), cfg.bmin, cfg.bmax);
    // Room above the highest floor so agents standing on it still fit.
    cfg.bmax[1] += s.agentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Voxelises the triangles and keeps the spans an agent can stand on.
CompactHeightfield Voxelise(rcContext& ctx, const rcConfig& cfg, const NavMeshGeometry& geometry,
                            std::string& error) {
    // Reads the vertices as one flat float array, which needs glm::vec3 to be three packed floats
    // and the list to be non-empty; CheckInput has seen to the latter.
    const float* verts = &geometry.vertices[0].x;
    const int nv = static_cast<int>(geometry.vertices.size());
    const int* tris = geometry.indices.data();
    const int nt = geometry.triangleCount();

    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "out of memory for the height field";
        return nullptr;
    }
    // Triangles start as unwalkable; the marking call changes only those within the slope limit.
    // Steep ones are still rasterised, so they block the way as obstacles.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, tris, nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nv, tris, areas.data(), nt, *solid, cfg.walkableClimb)) {
        error = "rasterising the triangles failed";
        return nullptr;
    }
    // This filter can make spans walkable again, such as a kerb within climbing height. The next
    // two take walkability away, at ledges and under low ceilings, so they have to come after it.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
        error = "building the compact height field failed";
        return nullptr;
    }
    // Pulls the walkable area back from walls and edges by the agent's radius, so that paths can
    // treat the agent as a point.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) {
        error = "eroding the walkable area failed";
        return nullptr;
    }
    return chf;
}

// The height field is changed on the way: the distance field and region ids are stored in it, and
// the contours are then traced from those ids. The detail mesh goes back to it once more for the
// surface heights.
bool BuildPolygons(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& chf, rcPolyMesh& pmesh,
                   rcPolyMeshDetail& dmesh, std::string& error) {
    // Watershed regions: slower than monotone partitioning but gives fewer, rounder polygons.
    if (!rcBuildDistanceField(&ctx, chf) ||
        !rcBuildRegions(&ctx, chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "building regions failed";
        return false;
    }
    ContourSet cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
        error = "building contours failed";
        return false;
    }
    // Recast counts an empty contour set as success, so a map with nowhere to stand has to be
    // caught here.
    if (cset->nconts == 0) {
        error = "no walkable area";
        return false;
    }
    if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, pmesh) || pmesh.npolys == 0) {
        error = pmesh.npolys == 0 ? "no walkable area" : "building polygons failed";
        return false;
    }
    if (!rcBuildPolyMeshDetail(&ctx, pmesh, chf, cfg.detailSampleDist, cfg.detailSampleMaxError, dmesh)) {
        error = "building the detail mesh failed";
        return false;
    }
    return true;
}

bool PackTile(const rcConfig& cfg, const NavMeshSettings& s, rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh,
              DetourTileData& out, std::string& error) {
    // Polygons hold 16-bit vertex indices and 0xffff marks an unused slot, so it cannot also
    // number a vertex.
    if (pmesh.nverts >= 0xffff) {
        error = "too many vertices for one tile";
        return false;
    }
    // Every polygon Recast kept is walkable ground; give it the flag queries look for.
    for (int i = 0; i < pmesh.npolys; ++i) {
        // The flag must be taken before the area is reset on the next line; the other way round no
        // polygon would match and every flag would be 0.
        pmesh.flags[i] = pmesh.areas[i] == RC_WALKABLE_AREA ? kNavFlagWalk : 0;
        pmesh.areas[i] = 0;
    }
    dtNavMeshCreateParams params{};
    params.verts = pmesh.verts;
    params.vertCount = pmesh.nverts;
    params.polys = pmesh.polys;
    params.polyAreas = pmesh.areas;
    params.polyFlags = pmesh.flags;
    params.polyCount = pmesh.npolys;
    params.nvp = pmesh.nvp;
    params.detailMeshes = dmesh.meshes;
    params.detailVerts = dmesh.verts;
    params.detailVertsCount = dmesh.nverts;
    params.detailTris = dmesh.tris;
    params.detailTriCount = dmesh.ntris;
    // Detour wants these three in metres, so they come from the settings and not from the voxel
    // counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh.bmin);
    rcVcopy(params.bmax, pmesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree lets box queries, such as finding the nearest polygon, skip most of
    // the tile.
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        error = "packing the Detour tile failed";
        return false;
    }
    return true;
}

}  // namespace

// The output is touched only by the final packing step, so a failure in an earlier stage leaves it
// as the caller passed it.
bool BuildDetourTile(const NavMeshGeometry& geometry, const NavMeshSettings& settings, DetourTileData& out,
                     std::string& error) {
    if (!CheckInput(geometry, settings, error)) return false;
    const rcConfig cfg = MakeConfig(geometry, settings);
    // Polygon vertices are stored as 16-bit cell coordinates.
    constexpr long long kMaxCells = 4096LL * 4096LL;
    // The product is taken in 64 bits because two sides that pass the first tests can still
    // overflow an int: 60000 × 60000 is 3.6 billion. The largest square grid allowed is 4096 cells
    // a side, or 1024 m at a cell size of 0.25.
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width >= 0xffff || cfg.height >= 0xffff ||
        static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
        error = "the geometry is too large for the cell size";
        return false;
    }
    RecastLog ctx;
    CompactHeightfield chf = Voxelise(ctx, cfg, geometry, error);
    if (!chf) return false;
    PolyMesh pmesh(rcAllocPolyMesh());
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!pmesh || !dmesh) {
        error = "out of memory for the polygon mesh";
        return false;
    }
    if (!BuildPolygons(ctx, cfg, *chf, *pmesh, *dmesh, error)) return false;
    return PackTile(cfg, settings, *pmesh, *dmesh, out, error);
}

}  // namespace zr
