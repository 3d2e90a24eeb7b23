/*
 * Checks the navigation mesh itself: building it from triangles, path, nearest-point and ray
 * queries, and the cache file that spares a rebuild. Most queries run on a shared test map with a
 * floor, a block at the centre and a walled square, whose sizes give the expected values. The
 * walkable area ends an agent radius before edges and walls, so expected positions are shifted by
 * that radius. The cache tests load twice from a temporary directory and damage the file in
 * between to see that it is rejected and written anew.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/nav/NavMesh.h"
#include "tests/engine/nav/NavTestMap.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

using test::NavTestMap;

// Smallest clearance from the block over the straight legs between corners.
float PathBlockClearance(const NavMeshPath& path) {
    // A path with fewer than two corners has no legs and returns this large value, so callers must
    // check the corner count or the status first.
    float clearance = 1e9f;
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (int s = 0; s <= 50; ++s) {
            // Takes 51 points per leg, both ends included, because a leg may cut across the block
            // even when its corners are clear of it.
            const glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], s / 50.0f);
            clearance = std::min(clearance, NavTestMap::BlockClearance(p));
        }
    return clearance;
}

TEST(NavMeshTest, PathAroundTheBlockIsCompleteAndKeepsAnAgentRadiusClear) {
    auto mesh = NavTestMap::Mesh();
    ASSERT_TRUE(mesh->isValid());
    NavMeshPath path;
    ASSERT_TRUE(mesh->CalculatePath({-8, 0, 0}, {8, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the block";
    EXPECT_LT(glm::distance(path.corners.front(), glm::vec3(-8, 0, 0)), 0.2f);
    EXPECT_LT(glm::distance(path.corners.back(), glm::vec3(8, 0, 0)), 0.2f);
    // Corners sit on the eroded edge; allow a little for contour simplification.
    EXPECT_GT(PathBlockClearance(path), NavTestMap::Settings().agentRadius - 0.1f);
}

TEST(NavMeshTest, PathIntoTheWalledSquareIsPartialAndEndsOutsideIt) {
    NavMeshPath path;
    ASSERT_TRUE(NavTestMap::Mesh()->CalculatePath({-8, 0, -8}, NavTestMap::kIslandCenter, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    const glm::vec3 end = path.corners.back();
    // The larger axis offset from the square's centre at (10, 10) must exceed 2.3; a point inside
    // the walls would have both offsets small.
    EXPECT_GT(std::max(std::abs(end.x - 10.0f), std::abs(end.z - 10.0f)), 2.3f) << "stops outside the walls";
}

TEST(NavMeshTest, PathWithAnEndOffTheMeshIsInvalid) {
    // The first case has its start off the mesh, the other two their end: one far to the side, one
    // 10 above the floor.
    const struct {
        glm::vec3 from, to;
    } cases[] = {{{0, 50, 0}, {8, 0, 8}}, {{-8, 0, -8}, {100, 0, 100}}, {{-8, 0, -8}, {-8, 10, -8}}};
    for (auto& c : cases) {
        NavMeshPath path;
        // A leftover corner shows that a failed query clears the path instead of leaving an old
        // route in it.
        path.corners.push_back({1, 2, 3});
        EXPECT_FALSE(NavTestMap::Mesh()->CalculatePath(c.from, c.to, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners.empty());
    }
}

TEST(NavMeshTest, SamplePositionFindsTheNearestPointWithinRangeOnly) {
    // The walkable surface stops one agent radius before the floor's real edge, so this is the
    // nearest x for a point beside it.
    const float floorEdge = NavTestMap::kHalfFloor - NavTestMap::Settings().agentRadius;
    const struct {
        glm::vec3 point;
        float range;
        bool found;
        glm::vec3 expected;
    } cases[] = {
        {{5, 1, 5}, 2.0f, true, {5, 0, 5}},           // above the floor
        {{5, 3, 5}, 2.0f, false, {}},                 // too high
        {{16, 0, 0}, 2.0f, true, {floorEdge, 0, 0}},  // beside the floor, in range
        {{16, 0, 0}, 1.0f, false, {}},                // beside the floor, out of range
        {{0, 2.5f, 0}, 1.0f, true, {0, 2, 0}},        // on top of the block
        {{5, 0, 5}, 0.0f, false, {}},                 // no range at all
    };
    for (auto& c : cases) {
        NavMeshHit hit;
        EXPECT_EQ(NavTestMap::Mesh()->SamplePosition(c.point, c.range, hit), c.found)
            << c.point.x << "," << c.point.y << "," << c.point.z << " within " << c.range;
        // The flag in the result must agree with the return value, also on a miss.
        EXPECT_EQ(hit.hit, c.found);
        if (c.found && hit.hit) {
            // The voxels put the surface up to a cell above the floor and the edge a cell inwards.
            EXPECT_LT(glm::distance(hit.position, c.expected), 0.25f);
            // The distance runs from the asked point to the point found, height included, so a
            // point 1 above the floor reports about 1.
            EXPECT_NEAR(hit.distance, glm::distance(c.point, hit.position), 1e-4f);
        }
    }
}

TEST(NavMeshTest, RaycastStopsAtTheBlockAndPassesBesideIt) {
    auto mesh = NavTestMap::Mesh();
    NavMeshHit hit;
    EXPECT_TRUE(mesh->Raycast({-8, 0, 0}, {8, 0, 0}, hit));
    // The ray comes from negative x and stops one agent radius before the block's near face.
    EXPECT_NEAR(hit.position.x, -NavTestMap::kHalfBlock - NavTestMap::Settings().agentRadius, 0.15f);
    // The normal points back towards the start of the ray, away from the block.
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.05f);
    // The length travelled is the 8 units to the centre less half the block and the agent radius.
    EXPECT_NEAR(hit.distance, 8 - NavTestMap::kHalfBlock - NavTestMap::Settings().agentRadius, 0.15f);

    // The same walk shifted to z = -6 misses the block. The hit record is reused, so its flag must
    // be reset as well.
    EXPECT_FALSE(mesh->Raycast({-8, 0, -6}, {8, 0, -6}, hit));
    EXPECT_FALSE(hit.hit);
    EXPECT_TRUE(mesh->Raycast({0, 40, 0}, {8, 0, -6}, hit)) << "a start off the mesh is blocked at once";
}

TEST(NavMeshTest, ReportsPolygonsAndBounds) {
    auto mesh = NavTestMap::Mesh();
    EXPECT_GT(mesh->polygonCount(), 4);
    EXPECT_GT(mesh->dataSize(), 0);
    // The walkable area is the floor shrunk by the agent radius.
    EXPECT_NEAR(mesh->boundsSize().x, 2 * NavTestMap::kHalfFloor, 1.0f);
    EXPECT_NEAR(mesh->boundsSize().z, 2 * NavTestMap::kHalfFloor, 1.0f);
}

TEST(NavMeshTest, GeometryWithNothingWalkableGivesNoMeshAndSaysWhy) {
    LogCapture log;
    NavMeshGeometry walls;
    // A single upright wall, 5 wide and 3 high, has triangles but no surface to stand on.
    walls.AddQuad({0, 0, 0}, {5, 0, 0}, {5, 3, 0}, {0, 3, 0});
    for (const NavMeshGeometry& geometry : {NavMeshGeometry{}, walls}) {
        auto result = NavMesh::LoadOrBuild(geometry, NavMeshSettings{}, {});
        EXPECT_EQ(result.mesh, nullptr);
    }
    // One error from the empty geometry and one from the wall. The count is taken before the
    // broken geometry below adds messages of its own.
    EXPECT_EQ(log.Count(LogLevel::Error, "[NavMesh::Build] No navigation mesh: "), 2) << log.Dump();

    NavMeshGeometry broken = walls;
    // Index 99 is far beyond the vertices of a single quad. Two more indices complete the
    // triangle, so that the range is what fails and not the number of indices.
    broken.indices.push_back(99);
    broken.indices.push_back(0);
    broken.indices.push_back(1);
    NavMesh mesh;
    EXPECT_FALSE(mesh.Build(broken, NavMeshSettings{}));
    EXPECT_TRUE(log.Contains("a triangle index is out of range"));
    NavMeshHit hit;
    // A mesh whose build failed still answers queries, with nothing found.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 10, hit));
}

TEST(NavMeshTest, FloorQuadsFaceUpWhicheverWayTheirCornersRun) {
    // Corner order decides which way a triangle faces, and a floor facing down would not be
    // walkable. Both orders of the same square must therefore give a mesh.
    for (bool clockwise : {false, true}) {
        NavMeshGeometry g;
        if (clockwise)
            g.AddQuad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
        else
            g.AddQuad({-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5});
        NavMesh mesh;
        ASSERT_TRUE(mesh.Build(g, NavMeshSettings{})) << "clockwise " << clockwise;
        NavMeshHit hit;
        EXPECT_TRUE(mesh.SamplePosition({0, 0.5f, 0}, 1, hit));
    }
}

// Gives each test its own temporary directory and its own copies of geometry and settings, so a
// test can change a setting without touching the others.
class NavMeshCacheTest : public ::testing::Test {
protected:
    test::TempDir dir;
    NavMeshGeometry geometry = NavTestMap::Geometry();
    NavMeshSettings settings = NavTestMap::Settings();
};

TEST_F(NavMeshCacheTest, SecondLoadComesFromTheCacheWithTheSameMesh) {
    // The subdirectory is not made by the test; LoadOrBuild has to create it before writing the
    // file.
    auto first = NavMesh::LoadOrBuild(geometry, settings, dir.path() / "nav");
    ASSERT_NE(first.mesh, nullptr);
    EXPECT_FALSE(first.fromCache);
    EXPECT_TRUE(std::filesystem::exists(first.cacheFile));

    // Capturing starts after the first load, so the message found below can only come from the
    // second.
    LogCapture log;
    auto second = NavMesh::LoadOrBuild(geometry, settings, dir.path() / "nav");
    ASSERT_NE(second.mesh, nullptr);
    EXPECT_TRUE(second.fromCache);
    EXPECT_EQ(second.cacheFile, first.cacheFile);
    EXPECT_EQ(second.mesh->polygonCount(), first.mesh->polygonCount());
    EXPECT_EQ(second.mesh->dataSize(), first.mesh->dataSize());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[NavMesh::LoadOrBuild] Loaded "));
    NavMeshPath a, b;
    first.mesh->CalculatePath({-8, 0, 0}, {8, 0, 0}, a);
    second.mesh->CalculatePath({-8, 0, 0}, {8, 0, 0}, b);
    // Corners are compared exactly, without a tolerance, since a cached mesh must answer just like
    // the built one.
    EXPECT_EQ(a.corners, b.corners);

    // Other settings are another mesh, in another file.
    settings.agentRadius = 0.6f;
    auto other = NavMesh::LoadOrBuild(geometry, settings, dir.path() / "nav");
    EXPECT_FALSE(other.fromCache);
    // The file name depends on the settings, so both meshes can stay cached side by side.
    EXPECT_NE(other.cacheFile, first.cacheFile);
}

TEST_F(NavMeshCacheTest, BadCacheFileIsLoggedAndRebuilt) {
    // Each row damages another part of the file and names the text that the warning must contain.
    // The first four flip bits at an offset, the last cuts the file short.
    const struct {
        const char* name;
        std::size_t offset;  // where to flip the bits of `mask`, or npos to cut the file in half
        std::string mask;
        const char* reason;
    } cases[] = {
        {"payload byte", 200, "\x5a", "checksum mismatch"},
        {"magic", 0, "NOTANAV!", "wrong magic"},
        {"version", 8, "\x63", "format version"},
        {"hash", 12, "\x01\x02", "made for other geometry"},
        {"truncated", std::string::npos, "", "wrong size"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every round needs an intact file to damage. The first call builds it; later rounds find
        // the one that the previous rebuild wrote.
        const auto good = NavMesh::LoadOrBuild(geometry, settings, dir.path());
        ASSERT_NE(good.mesh, nullptr);
        const auto size = std::filesystem::file_size(good.cacheFile);
        if (c.offset == std::string::npos) {
            std::filesystem::resize_file(good.cacheFile, size / 2);
        } else {
            // Opening for both reading and writing keeps the existing contents, where writing
            // alone would empty the file. The stream closes at the end of this branch, so the
            // damage is on disk before the next load.
            std::fstream file(good.cacheFile, std::ios::in | std::ios::out | std::ios::binary);
            std::string bytes(c.mask.size(), '\0');
            file.seekg(static_cast<std::streamoff>(c.offset));
            file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // XOR with a mask byte that isn't zero changes the stored byte whatever its value,
            // while writing a fixed byte might happen to match it.
            for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ c.mask[i]);
            // Reading moved the position past these bytes, so it has to go back before they are
            // overwritten.
            file.seekp(static_cast<std::streamoff>(c.offset));
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }

        LogCapture log;
        auto rebuilt = NavMesh::LoadOrBuild(geometry, settings, dir.path());
        ASSERT_NE(rebuilt.mesh, nullptr);
        EXPECT_FALSE(rebuilt.fromCache);
        EXPECT_EQ(rebuilt.mesh->polygonCount(), good.mesh->polygonCount());
        // Exactly one warning: the bad file is reported once and the load goes on to rebuild.
        EXPECT_EQ(log.Count(LogLevel::Warning, "[NavMesh::LoadOrBuild] Cache file "), 1) << log.Dump();
        EXPECT_TRUE(log.Contains(c.reason)) << log.Dump();
        // A third load must accept the file again, so the rebuild replaced the damaged one and did
        // not merely return a mesh.
        EXPECT_TRUE(NavMesh::LoadOrBuild(geometry, settings, dir.path()).fromCache)
            << "the rebuild rewrote it";
    }
}

}  // namespace
}  // namespace zr
