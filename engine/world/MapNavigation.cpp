/*
 * Builds the navigation mesh of a map when its object awakes and withdraws it when the object is
 * destroyed. Rebuild collects triangles under the object, asks NavMesh to load or build a mesh
 * with the current settings and cache folder, and passes the result to the engine's NavWorld. The
 * settings, layers and cache folder are read only during Rebuild, so later changes wait for the
 * next one.
 */
#include "engine/world/MapNavigation.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/LayerMask.h"
#include "engine/world/MapGeometry.h"

namespace zr {
namespace {

// The cache folder of one engine, so tests running side by side never share a setting.
struct NavCacheSetting : EngineService {
    explicit NavCacheSetting(Engine&) {}
    std::filesystem::path directory;
};

}  // namespace

// The mask has one bit per layer number, hence the shifts.
MapNavigation::MapNavigation() : _geometryLayers((1 << Layers::Default) | (1 << Layers::Ground)) {}

void MapNavigation::SetCacheDirectory(std::filesystem::path directory) {
    // Kept per engine, so an engine must be current, and the folder must be set before the map
    // awakes to be used for its first mesh.
    Engine::Current().Service<NavCacheSetting>().directory = std::move(directory);
}

std::filesystem::path MapNavigation::CacheDirectory() {
    return Engine::Current().Service<NavCacheSetting>().directory;
}

void MapNavigation::Deserialize(const FieldReader& in) {
    in.Read("agentRadius", _settings.agentRadius);
    in.Read("agentHeight", _settings.agentHeight);
    in.Read("agentMaxClimb", _settings.agentMaxClimb);
    in.Read("agentMaxSlope", _settings.agentMaxSlope);
    in.Read("cellSize", _settings.cellSize);
    in.Read("cellHeight", _settings.cellHeight);
    in.Read("edgeMaxError", _settings.edgeMaxError);
    LayerMask::Read(in, "geometryLayers", _geometryLayers);
}

void MapNavigation::Awake() {
    Rebuild();
}

bool MapNavigation::Rebuild() {
    MapGeometry::Stats stats;
    const NavMeshGeometry geometry = MapGeometry::Collect(gameObject(), _geometryLayers, &stats);
    // Stored before the checks below, so a failed rebuild still shows what was gathered.
    _triangles = geometry.triangleCount();
    _boundsMin = geometry.boundsMin();
    _boundsMax = geometry.boundsMax();
    if (geometry.empty()) {
        Log::Error("[MapNavigation::Rebuild] No static geometry under '" + gameObject().name() +
                   "' on the navigation layers");
        _load = {};
        return false;
    }
    _load = NavMesh::LoadOrBuild(geometry, _settings, CacheDirectory());
    if (!_load.mesh) {
        Log::Error("[MapNavigation::Rebuild] No navigation mesh for '" + gameObject().name() + "'");
        return false;
    }
    Engine::Current().Service<NavWorld>().SetNavMesh(_load.mesh);
    Log::Info(Format("[MapNavigation::Rebuild] {0}: {1} colliders, {2} triangles, {3} polygons ({4})",
                     gameObject().name(), stats.colliders, _triangles, _load.mesh->polygonCount(),
                     _load.fromCache ? "cached" : "built"));
    return true;
}

void MapNavigation::OnDestroy() {
    // Agents of the next map must not walk on this one's mesh.
    auto* world = Engine::Current().FindService<NavWorld>();
    // Compared by pointer, so a mesh that another map has installed in the meantime stays in
    // place.
    if (world && _load.mesh && world->navMesh() == _load.mesh.get()) world->SetNavMesh(nullptr);
}

}  // namespace zr
