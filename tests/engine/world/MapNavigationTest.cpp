/*
 * Checks the navigation mesh that a map component makes from the colliders under its object: when
 * it is built, when it comes from the cache, which layers go into it and what NavWorld holds
 * afterwards. The tests build the same small arena through BuildMap, then look at the returned
 * component, at the mesh NavWorld serves, or at the length of a path between the two sides of the
 * wall. That length tells whether the wall went into the mesh. The cache folder is a static
 * setting, so the test without a folder needs none to be set when it starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/world/MapNavigation.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class MapNavigationTest : public test::EngineTest {
protected:
    // A 20 x 20 m floor with a wall across half of it, built in one batch so the map's Awake
    // sees every piece, as a scene load does.
    MapNavigation* BuildMap(const nlohmann::json& fields = nlohmann::json::object()) {
        engine->BeginBatch();
        GameObject* root = GameObject::Create("Arena");
        auto* floor = GameObject::Create("Floor", &root->transform());
        floor->SetLayer(Layers::Ground);
        floor->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        // The box is 1 m thick, so a centre at -0.5 puts its top at y = 0, the height the path
        // ends use.
        floor->transform().SetPosition({0, -0.5f, 0});
        auto* wall = GameObject::Create("Wall", &root->transform());
        wall->AddComponent<BoxCollider>()->SetSize({10, 3, 0.5f});
        // Centred at x = -5 and 10 m wide, the wall spans x = -10 to 0 and leaves the east half
        // open. Its centre at 1.5 stands it on the floor, up to y = 3.
        wall->transform().SetPosition({-5, 1.5f, 0});
        auto component = ComponentRegistry::Create("MapNavigation");
        root->AddComponent(component);
        // The fields are loaded before the batch ends, so the agent and layer settings are in
        // place when Awake builds the mesh.
        ComponentRegistry::Load("MapNavigation", *component, FieldReader(fields, "Arena.json"));
        engine->EndBatch();
        return static_cast<MapNavigation*>(component.get());
    }
    test::TempDir cache;
};

// Gives 0 for a folder that does not exist, because directory_iterator would throw on it.
int CacheFiles(const std::filesystem::path& dir) {
    int count = 0;
    if (std::filesystem::exists(dir))
        for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(dir)) ++count;
    return count;
}

TEST_F(MapNavigationTest, BuildsItsMeshWhenCreatedAndLoadsItFromTheCacheNextTime) {
    MapNavigation::SetCacheDirectory(cache.path());
    MapNavigation* first = BuildMap();
    ASSERT_TRUE(first->navMesh());
    EXPECT_FALSE(first->lastLoad().fromCache);
    EXPECT_EQ(engine->Service<NavWorld>().navMesh(), first->navMesh().get()) << "agents walk on it";
    EXPECT_EQ(CacheFiles(cache.path()), 1);

    NavMeshPath path;
    // The ends face each other through the wall, 10 m apart in a straight line. Round its end at x
    // = 0 each leg is about 7.07 m, so 14.1 m in all, and the agent's clearance from the corner
    // adds the rest.
    ASSERT_TRUE(first->navMesh()->CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_GT(path.Length(), 15.0f) << "the way round the wall";

    // The first map is still alive. The same geometry and settings must lead to the same cache
    // file, so the file count stays at one.
    MapNavigation* second = BuildMap();
    EXPECT_TRUE(second->lastLoad().fromCache);
    EXPECT_EQ(second->lastLoad().cacheFile, first->lastLoad().cacheFile);
    EXPECT_EQ(second->navMesh()->polygonCount(), first->navMesh()->polygonCount());
    EXPECT_EQ(CacheFiles(cache.path()), 1);
}

TEST_F(MapNavigationTest, BuildsWithoutCachingWhenNoFolderIsSet) {
    MapNavigation* map = BuildMap();
    EXPECT_TRUE(map->navMesh());
    EXPECT_TRUE(map->lastLoad().cacheFile.empty());
}

TEST_F(MapNavigationTest, ReadsTheAgentAndTheGeometryLayersFromTheMapData) {
    LogCapture log;
    MapNavigation* map = BuildMap(nlohmann::json::parse(
        R"({"agentRadius": 0.5, "agentHeight": 2, "agentMaxClimb": 0.3, "agentMaxSlope": 30, "cellSize": 0.25,
            "geometryLayers": ["Ground", "Skybox"]})"));
    EXPECT_EQ(map->settings().agentRadius, 0.5f);
    EXPECT_EQ(map->settings().agentHeight, 2.0f);
    EXPECT_EQ(map->settings().agentMaxClimb, 0.3f);
    EXPECT_EQ(map->settings().agentMaxSlope, 30.0f);
    EXPECT_EQ(map->settings().cellSize, 0.25f);
    // The unknown layer name is logged and dropped, and the known one still counts, so the mask
    // holds a single bit.
    EXPECT_EQ(map->geometryLayers(), 1 << Layers::Ground);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Skybox")) << log.Dump();
    EXPECT_NEAR(map->geometryMax().y, 0.0f, 1e-4f) << "the wall on Default is not part of this mesh";
    NavMeshPath path;
    map->navMesh()->CalculatePath({-5, 0, -5}, {-5, 0, 5}, path);
    // Straight across is 10 m, well apart from the 15 m and more that the wall would force.
    EXPECT_LT(path.Length(), 11.0f) << "so the way is straight";
}

TEST_F(MapNavigationTest, AMapWithoutGeometryLogsAndKeepsTheMeshThatWasThere) {
    MapNavigation* arena = BuildMap();
    LogCapture log;
    GameObject* empty = GameObject::Create("Empty");
    // Added outside a batch, so the build has already run, and failed, when AddComponent returns.
    auto* none = empty->AddComponent<MapNavigation>();
    EXPECT_FALSE(none->navMesh());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[MapNavigation::Rebuild] No static geometry under 'Empty'"));
    EXPECT_EQ(engine->Service<NavWorld>().navMesh(), arena->navMesh().get());
}

TEST_F(MapNavigationTest, DestroyingTheMapTakesItsMeshAway) {
    MapNavigation* map = BuildMap();
    // The object is taken from the component first, as the component goes with it; after that only
    // NavWorld is asked.
    GameObject& root = map->gameObject();
    engine->DestroyImmediate(root);
    EXPECT_EQ(engine->Service<NavWorld>().navMesh(), nullptr);
}

}  // namespace
}  // namespace zr
