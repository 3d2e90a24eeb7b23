/*
 * Loads one map's scene in a bare engine and reports its size, its navigation mesh and its spawn
 * points. Run first registers the types and sets the asset and cache folders, then loads the scene
 * and hands its MapNavigation to the print helpers. PrintPoints returns how many points of a set
 * are off the mesh; PrintSpawnPoints adds these up, and the sum decides between exit codes 0 and
 * 1. Code 2 means a bad index, 3 a scene or mesh that is not there.
 */
#include "apps/zrsim/MapInfo.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/world/MapMarker.h"
#include "engine/world/MapNavigation.h"
#include "engine/world/SpawnPointGroup.h"
#include "game/GameTypes.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameData.h"

namespace zr {
namespace {

// Spawn points this close to the mesh count as standing on it.
constexpr float kOnMeshDistance = 0.5f;

// The ground plane is x and z, so y, the height, is printed last.
void PrintSize(const MapNavigation& map) {
    const glm::vec3 size = map.geometryMax() - map.geometryMin();
    std::printf("Size: %.1f x %.1f m, %.1f m from the lowest to the highest geometry\n", size.x, size.z,
                size.y);
}

void PrintMesh(const MapNavigation& map, const NavMesh& mesh) {
    const NavMeshSettings& s = map.settings();
    const NavMesh::LoadResult& load = map.lastLoad();
    std::printf("Navigation mesh: %d polygons, %d vertices, %d bytes from %d triangles\n",
                mesh.polygonCount(), mesh.vertexCount(), mesh.dataSize(), map.geometryTriangles());
    std::printf("Agent: radius %.2f m, height %.2f m, climb %.2f m, slope %.0f deg; cells %.2f x %.2f m\n",
                s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight);
    // The time covers whichever happened, reading the cache or building; an empty file name prints
    // as "not cached".
    std::printf("Mesh time: %s in %.1f ms (%s)\n", load.fromCache ? "loaded from cache" : "built",
                load.milliseconds, load.cacheFile.empty() ? "not cached" : load.cacheFile.c_str());
}

// A negative index means the group has no number, so its kind stands alone; kind "Bomb" with index
// 2 gives "Bomb 2".
std::string GroupTitle(const SpawnPointGroup& group) {
    return group.index() >= 0 ? group.kind() + " " + std::to_string(group.index()) : group.kind();
}

// Prints one set of points; returns how many of them are off the mesh.
int PrintPoints(const std::string& title, const std::vector<Transform*>& points, const NavMesh& mesh) {
    // The lines are collected first because the heading above them carries the on-mesh count,
    // known only after the loop.
    std::string lines;
    int onMesh = 0;
    for (Transform* point : points) {
        const glm::vec3 p = point->position();
        NavMeshHit hit;
        // Only the yes or no is used, not the place found: a point 0.3 m above the mesh passes,
        // one 2 m away does not.
        const bool on = mesh.SamplePosition(p, kOnMeshDistance, hit);
        onMesh += on ? 1 : 0;
        const auto* marker = point->gameObject().GetComponent<MapMarker>();
        char line[256];
        std::snprintf(line, sizeof line, "    %s%s%s (%.1f, %.1f, %.1f) %s\n",
                      point->gameObject().name().c_str(), marker ? " " : "",
                      marker ? marker->kind().c_str() : "", p.x, p.y, p.z, on ? "on mesh" : "OFF MESH");
        lines += line;
    }
    std::printf("  %s: %zu points, %d on mesh\n%s", title.c_str(), points.size(), onMesh, lines.c_str());
    // With 12 points and 10 on the mesh this returns 2.
    return static_cast<int>(points.size()) - onMesh;
}

// Lets the manager's lists go through PrintPoints like the groups' own; the transforms still
// belong to the scene, and the order is kept.
std::vector<Transform*> Transforms(const std::vector<SpawnPoint*>& points) {
    std::vector<Transform*> out;
    for (SpawnPoint* point : points) out.push_back(&point->transform());
    return out;
}

// The player and team points of the spawn-points manager, then every mission container.
int PrintSpawnPoints(const MapNavigation& map, const NavMesh& mesh) {
    // The sum is taken list by list, so an off-mesh point found in two lists counts twice.
    int offMesh = 0;
    // A map without this manager is no error: its groups are still printed.
    if (const auto* manager = map.gameObject().GetComponentInChildren<SpawnPointsManager>()) {
        offMesh += PrintPoints("TeamOne", Transforms(manager->teamOnePoints()), mesh);
        offMesh += PrintPoints("TeamTwo", Transforms(manager->teamTwoPoints()), mesh);
        offMesh += PrintPoints("Common", Transforms(manager->commonPoints()), mesh);
        offMesh += PrintPoints("MissionPlayer", Transforms(manager->missionPlayerPoints()), mesh);
    }
    for (SpawnPointGroup* group : SpawnPointGroup::FindAll(map.gameObject()))
        offMesh += PrintPoints(GroupTitle(*group), group->points(), mesh);
    return offMesh;
}

}  // namespace

int MapInfo::Run() {
    Log::EnableStderr(LogLevel::Warning);
    Engine engine({.fixedDeltaTime = 0.02f, .seed = _options.seed});
    RegisterEngineTypes();
    RegisterGameTypes();
    Resources::SetRoot(_options.game.assetsDir);
    Resources::InstallSceneSource(engine.scenes());

    const auto& maps = zr_GameData::Instance()->AllScenes;
    // A missing option becomes -1 and fails the range check below like any other bad index.
    const int index = _options.mapInfo.value_or(-1);
    if (index < 0 || index >= static_cast<int>(maps.size())) {
        // The empty check matters because the size is unsigned: 0 - 1 would wrap to a huge number.
        std::fprintf(stderr, "zrsim: unknown map index %d: the game data lists %zu maps (0 to %zu)\n", index,
                     maps.size(), maps.empty() ? 0 : maps.size() - 1);
        return 2;
    }
    const auto& info = maps[static_cast<std::size_t>(index)];
    // Set before the scene loads, since the mesh is looked up or stored there.
    MapNavigation::SetCacheDirectory(_options.game.dataDir / "NavMeshCache");
    if (!engine.scenes().LoadSceneNow(info.RealSceneName)) {
        std::fprintf(stderr, "zrsim: map %d's scene \"%s\" could not be loaded\n", index,
                     info.RealSceneName.c_str());
        return 3;
    }
    const auto* map = engine.FindObjectOfType<MapNavigation>();
    // A scene without the component and one whose mesh is missing both end here, so the helpers
    // can take plain references.
    if (!map || !map->navMesh()) {
        std::fprintf(stderr, "zrsim: map %d (\"%s\") has no navigation mesh\n", index,
                     info.RealSceneName.c_str());
        return 3;
    }

    const NavMesh& mesh = *map->navMesh();
    std::printf("Map %d: %s (%s)\n", index, info.RealSceneName.c_str(), info.ShowName.c_str());
    PrintSize(*map);
    PrintMesh(*map, mesh);
    std::printf("Spawn points:\n");
    const int offMesh = PrintSpawnPoints(*map, mesh);
    // Flushed so that the report comes before the error line when both streams go to the same
    // place.
    std::fflush(stdout);
    if (offMesh > 0) {
        std::fprintf(stderr, "zrsim: %d spawn points of map %d are off the navigation mesh\n", offMesh,
                     index);
        return 1;
    }
    return 0;
}

}  // namespace zr
