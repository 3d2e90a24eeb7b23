// The game's maps as a match uses them: loaded from their scenes, with a navigation mesh that
// reaches every spawn point, floors and walls tagged for impacts, and spawn areas out of each
// other's sight.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/world/MapMarker.h"
#include "engine/world/MapNavigation.h"
#include "engine/world/SpawnPointGroup.h"
#include "game/GameTypes.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

const std::set<std::string> kSurfaces{"Concrete", "Metal", "Wood", "Dirt", "Water"};
constexpr int kSight = (1 << Layers::Default) | (1 << Layers::Ground);
constexpr float kEye = 1.6f;

struct Point {
    std::string name;
    glm::vec3 position;
};

// Map index -> scene name, as the game data lists them; the first two maps are built.
std::string SceneName(int index) {
    auto data = Resources::LoadJson("GameData");
    return data ? (*data)["AllScenes"][static_cast<std::size_t>(index)]["RealSceneName"].get<std::string>()
                : "";
}

// One mesh cache for the whole run, so each map is built once and loaded from disk afterwards.
const std::filesystem::path& SharedCache() {
    static test::TempDir cache;
    return cache.path();
}

class MapsTest : public test::EngineTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        MapNavigation::SetCacheDirectory(SharedCache());
        scene = SceneName(GetParam());
    }
    bool Load() {
        map = engine->scenes().LoadSceneNow(scene) ? engine->FindObjectOfType<MapNavigation>() : nullptr;
        return map != nullptr;
    }
    // The player and team points the spawn-points manager hands out, by their container's name.
    std::vector<SpawnPoint*> ManagerPoints(const std::string& kind) const {
        auto* manager = engine->FindObjectOfType<SpawnPointsManager>();
        if (!manager) return {};
        if (kind == "TeamOne") return manager->teamOnePoints();
        if (kind == "TeamTwo") return manager->teamTwoPoints();
        if (kind == "Common") return manager->commonPoints();
        if (kind == "MissionPlayer") return manager->missionPlayerPoints();
        return {};
    }
    std::vector<Point> Points(const std::string& kind, int index = -1) const {
        std::vector<Point> out;
        for (SpawnPoint* p : ManagerPoints(kind)) out.push_back({p->name(), p->transform().position()});
        for (SpawnPointGroup* group : SpawnPointGroup::FindAll(map->gameObject()))
            if (group->kind() == kind && (index < 0 || group->index() == index))
                for (Transform* t : group->points()) out.push_back({t->gameObject().name(), t->position()});
        return out;
    }
    std::vector<Point> AllPoints() const {
        std::vector<Point> out;
        for (const char* kind : {"TeamOne", "TeamTwo", "Common", "MissionPlayer"})
            for (SpawnPoint* p : ManagerPoints(kind))
                out.push_back({std::string(kind) + "/" + p->name(), p->transform().position()});
        for (SpawnPointGroup* group : SpawnPointGroup::FindAll(map->gameObject()))
            for (Transform* t : group->points())
                out.push_back({group->kind() + "/" + t->gameObject().name(), t->position()});
        return out;
    }
    static bool Sees(const glm::vec3& a, const glm::vec3& b) {
        return !Physics::Linecast(a + glm::vec3(0, kEye, 0), b + glm::vec3(0, kEye, 0), kSight);
    }

    std::string scene;
    MapNavigation* map = nullptr;
};

TEST_P(MapsTest, LoadsFromItsSceneWithoutAnythingLogged) {
    LogCapture log;
    ASSERT_TRUE(Load());
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << log.Dump();
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0) << log.Dump();
    EXPECT_NE(engine->FindObjectOfType<zr_GameManager>(), nullptr) << "every map hosts a match";
}

TEST_P(MapsTest, HasSpawnPointsOfEveryKindAndOneMissionPlayerPointPerMission) {
    ASSERT_TRUE(Load());
    auto data = Resources::LoadJson("GameData");
    const int missions = static_cast<int>((*data)["MissionsData"].size());
    EXPECT_GE(Points("TeamOne").size(), 3u);
    EXPECT_GE(Points("TeamTwo").size(), 3u);
    EXPECT_GE(Points("Common").size(), 10u);
    EXPECT_EQ(static_cast<int>(Points("MissionPlayer").size()), missions);
    for (int m = 0; m < missions; ++m) {
        SpawnPointGroup* group = SpawnPointGroup::Find(map->gameObject(), "Mission", m);
        ASSERT_NE(group, nullptr) << "mission " << m;
        int starts = 0;
        for (Transform* t : group->points()) {
            auto* marker = t->gameObject().GetComponent<MapMarker>();
            ASSERT_NE(marker, nullptr) << t->gameObject().name();
            EXPECT_TRUE(marker->kind() == "StartSpawnPoint" || marker->kind() == "LessThanSpawnPoint");
            starts += marker->kind() == "StartSpawnPoint";
            int tier = -1;
            EXPECT_TRUE(marker->properties().Read("TierNumber", tier));
            EXPECT_GE(tier, 0);
        }
        EXPECT_GT(starts, 0) << "mission " << m << " starts with bots";
    }
}

TEST_P(MapsTest, EverySpawnPointStandsOnTheMeshAndCanBeReachedFromTeamOne) {
    ASSERT_TRUE(Load() && map->navMesh());
    const NavMesh& mesh = *map->navMesh();
    const glm::vec3 start = Points("TeamOne").front().position;
    for (const Point& p : AllPoints()) {
        NavMeshHit hit;
        EXPECT_TRUE(mesh.SamplePosition(p.position, 0.5f, hit)) << scene << " " << p.name;
        NavMeshPath path;
        mesh.CalculatePath(start, p.position, path);
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << scene << " " << p.name;
    }
    for (const Point& a : Points("TeamTwo")) {
        NavMeshPath path;
        mesh.CalculatePath(a.position, start, path);
        ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
        EXPECT_LT(glm::distance(path.corners.back(), start), 0.5f) << "team two reaches team one's area";
    }
}

TEST_P(MapsTest, EverySolidSurfaceIsTaggedForImpactsOnAStaticLayer) {
    ASSERT_TRUE(Load());
    int colliders = 0;
    for (Collider* collider : map->gameObject().GetComponentsInChildren<Collider>()) {
        const GameObject& object = collider->gameObject();
        EXPECT_TRUE(kSurfaces.count(object.tag())) << object.name() << " is tagged " << object.tag();
        EXPECT_TRUE(object.layer() == Layers::Default || object.layer() == Layers::Ground ||
                    object.layer() == Layers::Water)
            << object.name() << " is on layer " << object.layer();
        ++colliders;
    }
    EXPECT_GT(colliders, 20);
}

TEST_P(MapsTest, ARayDownFromEverySpawnPointHitsATaggedFloor) {
    ASSERT_TRUE(Load());
    for (const Point& p : AllPoints()) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(p.position + glm::vec3(0, 0.5f, 0), {0, -1, 0}, hit, 2.0f)) << p.name;
        EXPECT_EQ(hit.gameObject->layer(), Layers::Ground)
            << p.name << " stands on " << hit.gameObject->name();
        EXPECT_TRUE(kSurfaces.count(hit.gameObject->tag())) << p.name;
        EXPECT_NEAR(hit.point.y, p.position.y, 0.05f) << p.name << " stands on the floor, not above it";
    }
}

TEST_P(MapsTest, OpposingSpawnsAreOutOfSightAndCloseCommonSpawnsHideFromEachOther) {
    ASSERT_TRUE(Load());
    for (const Point& a : Points("TeamOne"))
        for (const Point& b : Points("TeamTwo"))
            EXPECT_FALSE(Sees(a.position, b.position)) << a.name << " " << b.name;
    const auto common = Points("Common");
    for (std::size_t i = 0; i < common.size(); ++i)
        for (std::size_t j = i + 1; j < common.size(); ++j) {
            if (glm::distance(common[i].position, common[j].position) >= 12.0f) continue;
            EXPECT_FALSE(Sees(common[i].position, common[j].position))
                << common[i].name << " " << common[j].name;
        }
}

INSTANTIATE_TEST_SUITE_P(FirstTwoMaps, MapsTest, ::testing::Values(0, 1),
                         [](const auto& test) { return "Map" + std::to_string(test.param); });

struct FloorCase {
    int map;
    const char* kind;
    const char* point;
    const char* surface;
};
void PrintTo(const FloorCase& c, std::ostream* os) { *os << "map " << c.map << " " << c.point; }

class FloorTagTest : public test::EngineTest, public ::testing::WithParamInterface<FloorCase> {};

// Impacts pick their decal from the floor's tag, so the floors a player stands on most are pinned.
TEST_P(FloorTagTest, TheFloorUnderASpawnPointHasItsSurface) {
    const FloorCase& c = GetParam();
    MapNavigation::SetCacheDirectory(SharedCache());
    RegisterGameTypes();
    ASSERT_TRUE(engine->scenes().LoadSceneNow(SceneName(c.map)));
    auto* map = engine->FindObjectOfType<MapNavigation>();
    ASSERT_NE(map, nullptr);
    Transform* point = map->transform().Find(std::string("SpawnPoints/") + c.kind + "/" + c.point);
    ASSERT_NE(point, nullptr) << c.point;
    EXPECT_NE(point->gameObject().GetComponent<SpawnPoint>(), nullptr) << c.point;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(point->position() + glm::vec3(0, 1, 0), {0, -1, 0}, hit, 3.0f));
    EXPECT_EQ(hit.gameObject->tag(), c.surface) << hit.gameObject->name();
}

INSTANTIATE_TEST_SUITE_P(Maps, FloorTagTest,
                         ::testing::Values(FloorCase{0, "TeamOne", "TeamOne_0", "Concrete"},
                                           FloorCase{1, "TeamOne", "TeamOne_0", "Dirt"},
                                           FloorCase{1, "TeamTwo", "TeamTwo_0", "Concrete"},
                                           FloorCase{1, "Common", "Common_8", "Concrete"}),
                         [](const auto& test) {
                             return "Map" + std::to_string(test.param.map) + "_" + test.param.point;
                         });

class HarbourTest : public test::EngineTest {};

TEST_F(HarbourTest, ShotsOverTheQuayRailingHitTheWater) {
    RegisterGameTypes();
    MapNavigation::SetCacheDirectory(SharedCache());
    ASSERT_TRUE(engine->scenes().LoadSceneNow(SceneName(1)));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2.5f, 36}, glm::normalize(glm::vec3(0, -0.4f, 1)), hit, 20.0f));
    EXPECT_EQ(hit.gameObject->tag(), "Water") << hit.gameObject->name();
}

}  // namespace
}  // namespace zr
