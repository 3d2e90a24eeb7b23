// The navigation of a map, as the map's data describes it: the agent the mesh is made for and
// the layers its static geometry is on. When the map is created (Awake) it gathers that geometry
// under its object, loads the cached mesh for it or builds one, and hands it to NavWorld.
// The cache lives outside the game's data, in the folder the app names per engine.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

namespace zr {

class FieldReader;

class MapNavigation : public Component {
public:
    MapNavigation();

    // Where meshes are cached for the current engine; empty (the default) builds every time.
    static void SetCacheDirectory(std::filesystem::path directory);
    static std::filesystem::path CacheDirectory();

    const NavMeshSettings& settings() const { return _settings; }
    void SetSettings(const NavMeshSettings& settings) { _settings = settings; }
    // Object layers whose colliders make the walkable floors and the obstacles.
    int geometryLayers() const { return _geometryLayers; }
    void SetGeometryLayers(int mask) { _geometryLayers = mask; }

    // Gathers the geometry again and loads or builds its mesh into NavWorld; false (logged) when
    // no walkable mesh came out, and then NavWorld keeps whatever mesh it had.
    bool Rebuild();

    // The mesh of the last Rebuild (null when it failed) and how it was obtained.
    const std::shared_ptr<NavMesh>& navMesh() const { return _load.mesh; }
    const NavMesh::LoadResult& lastLoad() const { return _load; }
    // What the last Rebuild gathered.
    int geometryTriangles() const { return _triangles; }
    glm::vec3 geometryMin() const { return _boundsMin; }
    glm::vec3 geometryMax() const { return _boundsMax; }

    // Fields: "agentRadius", "agentHeight", "agentMaxClimb", "agentMaxSlope" (degrees),
    // "cellSize", "cellHeight", "edgeMaxError", "geometryLayers" (layer names or a mask).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    NavMeshSettings _settings;
    int _geometryLayers;
    NavMesh::LoadResult _load;
    int _triangles = 0;
    glm::vec3 _boundsMin{0.0f};
    glm::vec3 _boundsMax{0.0f};
};

}  // namespace zr
