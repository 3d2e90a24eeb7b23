// The game's maps as a match uses them: loaded from their scenes, with a navigation mesh that
// reaches every spawn point, floors and walls tagged for impacts, and spawn areas out of each
// other's sight.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <ostream>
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
#include "game/bots/BotTiersContainer.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/missions/LessThanSpawnPoint.h"
#include "game/missions/MissionSpawnPointsManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Checks each shipped map by loading its scene and questioning the result through navigation
// paths, rays and the match's own spawn managers. MapFixture prepares the engine and loads a map
// by its index in the game data; the parameterized suites on top of it run the general checks on
// every map and pinned cases on single places. Spawn points come from two sources, the
// spawn-points manager and the map's marker groups, which Points() and AllPoints() join. A test
// has to load its map before it asks for points, since they are looked up from the loaded map's
// object.
const std::set<std::string> kSurfaces{"Concrete", "Metal", "Wood", "Dirt", "Water"};
// One bit per layer that blocks sight. Water is left out, so a water surface between two points
// doesn't count as cover.
constexpr int kSight = (1 << Layers::Default) | (1 << Layers::Ground);
constexpr float kEye = 1.6f;

struct Point {
    std::string name;
    glm::vec3 position;
};
// Lets a failed check print which spawn point it was about and where it stands.
std::ostream& operator<<(std::ostream& os, const Point& p) {
    return os << p.name << " (" << p.position.x << ", " << p.position.y << ", " << p.position.z << ")";
}

// Map index -> scene name, as the game data lists them.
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

// Loads maps as a match does: with the match's components known and the shared mesh cache.
class MapFixture : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        MapNavigation::SetCacheDirectory(SharedCache());
    }
    // The map's navigation, null when its scene did not load.
    MapNavigation* LoadMap(int index) {
        return engine->scenes().LoadSceneNow(SceneName(index)) ? engine->FindObjectOfType<MapNavigation>() : nullptr;
    }
};

// The parameter is the map's index. SetUp only looks up the scene's name; each test calls Load()
// itself, so that it can start a log capture first or stop when the map fails to load.
class MapsTest : public MapFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        scene = SceneName(GetParam());
    }
    bool Load() {
        map = LoadMap(GetParam());
        return map != nullptr;
    }
    // The player and team points the spawn-points manager hands out, by their container's name.
    std::vector<SpawnPoint*> ManagerPoints(const std::string& kind) const {
        auto* manager = engine->FindObjectOfType<SpawnPointsManager>();
        // No manager, like an unknown kind, gives an empty list, so the tests that count points
        // report it as too few.
        if (!manager) return {};
        if (kind == "TeamOne") return manager->teamOnePoints();
        if (kind == "TeamTwo") return manager->teamTwoPoints();
        if (kind == "Common") return manager->commonPoints();
        if (kind == "MissionPlayer") return manager->missionPlayerPoints();
        return {};
    }
    // Joins the manager's points with those of the map's groups of the same kind. The default
    // index of -1 takes groups of any index, while 0 or more takes only the group with that index.
    // Nothing removes duplicates, so a point given by both sources would count twice.
    std::vector<Point> Points(const std::string& kind, int index = -1) const {
        std::vector<Point> out;
        for (SpawnPoint* p : ManagerPoints(kind)) out.push_back({p->name(), p->transform().position()});
        for (SpawnPointGroup* group : SpawnPointGroup::FindAll(map->gameObject()))
            if (group->kind() == kind && (index < 0 || group->index() == index))
                for (Transform* t : group->points()) out.push_back({t->gameObject().name(), t->position()});
        return out;
    }
    // Collects the points of every kind, each named after its source so that a failure can be
    // traced: a manager's point reads like "Common/Common_8", and a group with an index of 0 or
    // more has it added after the kind, as in "Mission 2/" and the point's name.
    std::vector<Point> AllPoints() const {
        std::vector<Point> out;
        for (const char* kind : {"TeamOne", "TeamTwo", "Common", "MissionPlayer"})
            for (SpawnPoint* p : ManagerPoints(kind))
                out.push_back({std::string(kind) + "/" + p->name(), p->transform().position()});
        for (SpawnPointGroup* group : SpawnPointGroup::FindAll(map->gameObject()))
            for (Transform* t : group->points())
                out.push_back({group->kind() + (group->index() >= 0 ? " " + std::to_string(group->index()) : "") +
                                   "/" + t->gameObject().name(),
                               t->position()});
        return out;
    }
    // Linecast reports a hit, so no hit means a clear view. Both ends are raised to eye height,
    // because a line between the feet would run along the floor and be stopped by low objects a
    // player sees over.
    static bool Sees(const glm::vec3& a, const glm::vec3& b) {
        return !Physics::Linecast(a + glm::vec3(0, kEye, 0), b + glm::vec3(0, kEye, 0), kSight);
    }

    std::string scene;
    MapNavigation* map = nullptr;
};

TEST_P(MapsTest, LoadsFromItsSceneWithoutAnythingLogged) {
    // Has to exist before Load(), or the messages logged during loading would be missed.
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
    // An exact count, unlike the minimums above: a spare player point is as wrong as a missing
    // one.
    EXPECT_EQ(static_cast<int>(Points("MissionPlayer").size()), missions);
    for (int m = 0; m < missions; ++m) {
        SpawnPointGroup* group = SpawnPointGroup::Find(map->gameObject(), "Mission", m);
        ASSERT_NE(group, nullptr) << "mission " << m;
        int starts = 0;
        for (Transform* t : group->points()) {
            auto* marker = t->gameObject().GetComponent<MapMarker>();
            ASSERT_NE(marker, nullptr) << t->gameObject().name();
            EXPECT_TRUE(marker->kind() == "StartSpawnPoint" || marker->kind() == "LessThanSpawnPoint");
            // Adds 1 for a start point and 0 for a reinforcement, so the check after the loop
            // fails for a mission made only of reinforcements.
            starts += marker->kind() == "StartSpawnPoint";
            // Starts at an invalid tier, so a marker without the property can't pass for one of
            // tier 0.
            int tier = -1;
            EXPECT_TRUE(marker->properties().Read("TierNumber", tier));
            EXPECT_GE(tier, 0);
        }
        EXPECT_GT(starts, 0) << "mission " << m << " starts with bots";
    }
}

// The marks become each mission's start and reinforcement points, whose bots the tier table has,
// valiant ones too; later missions hold more and stronger bots.
TEST_P(MapsTest, EveryMissionsPointsBecomeBotsOfTheTierTable) {
    ASSERT_TRUE(Load());
    auto* manager = engine->FindObjectOfType<MissionSpawnPointsManager>();
    ASSERT_NE(manager, nullptr);
    const zr_GameData& data = *zr_GameData::Instance();
    auto tiers = Resources::Load<BotTiersContainer>(data.BotTiersContainer);
    ASSERT_NE(tiers, nullptr);
    // Number and type have to match in the same entry; a tier number that exists only for another
    // type isn't enough.
    auto inTable = [&](int number, BotTierType type) {
        for (const BotTier& tier : tiers->Tiers)
            if (tier.Number == number && tier.Type == type) return true;
        return false;
    };
    const int missions = static_cast<int>(data.MissionsData.size());
    ASSERT_EQ(static_cast<int>(manager->SpawnPointsContainers.size()), missions);
    // Floors for the first mission's comparison; afterwards they hold the previous mission's
    // average tier and number of points.
    double lastTier = -1;
    std::size_t lastCount = 0;
    for (int m = 0; m < missions; ++m) {
        const MissionSpawnPointsContainer* container = manager->Container(m);
        ASSERT_NE(container, nullptr) << "mission " << m;
        EXPECT_FALSE(container->StartSpawnPoints().empty()) << "mission " << m;
        double tierSum = 0;
        for (const auto& point : container->SpawnPoints) {
            ASSERT_TRUE(point);
            tierSum += point->TierNumber;
            EXPECT_TRUE(inTable(point->TierNumber, point->TierType))
                << "mission " << m << " " << point->name();
            // Valiant mode raises the tier number by the increment, so the table needs an entry at
            // the raised number too, for the same type.
            EXPECT_TRUE(inTable(point->TierNumber + data.ValiantModeBotTierIncrement, point->TierType))
                << "valiant mission " << m << " " << point->name();
            // Only reinforcement points have a threshold; for a start point the cast gives null
            // and the check is skipped.
            if (auto* reinforcement = dynamic_cast<const LessThanSpawnPoint*>(point.Get())) {
                EXPECT_GE(reinforcement->threshold(), 1) << "a threshold of 0 never calls its bot";
            }
        }
        // The average rather than the sum, so that more bots alone don't pass for stronger ones:
        // tiers 1, 1 and 2 give 1.33. Equal averages are accepted. A mission without points gives
        // 0/0, which is NaN and fails the comparison below.
        const double tier = tierSum / static_cast<double>(container->SpawnPoints.size());
        EXPECT_GE(tier, lastTier) << "mission " << m;
        EXPECT_GE(container->SpawnPoints.size(), lastCount) << "mission " << m;
        lastTier = tier;
        lastCount = container->SpawnPoints.size();
    }
}

TEST_P(MapsTest, EverySpawnPointStandsOnTheMeshAndCanBeReachedFromTeamOne) {
    // The order matters: Load() sets the map that the second half reads, and a failed load stops
    // there.
    ASSERT_TRUE(Load() && map->navMesh());
    const NavMesh& mesh = *map->navMesh();
    const glm::vec3 start = Points("TeamOne").front().position;
    for (const Point& p : AllPoints()) {
        NavMeshHit hit;
        // The mesh may lie up to half a metre from the point.
        EXPECT_TRUE(mesh.SamplePosition(p.position, 0.5f, hit)) << scene << " " << p;
        NavMeshPath path;
        mesh.CalculatePath(start, p.position, path);
        // Judged by the status, since a path can also end partway, at the nearest place it could
        // reach.
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete) << scene << " " << p;
    }
    // The opposite direction to the loop above, from each team two point back to team one. It also
    // checks the path's last corner, so a path that stops short of the target is caught.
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
    // Keeps the test from passing on a map whose colliders weren't found, when the loop would
    // check nothing.
    EXPECT_GT(colliders, 20);
}

TEST_P(MapsTest, ARayDownFromEverySpawnPointHitsATaggedFloor) {
    ASSERT_TRUE(Load());
    for (const Point& p : AllPoints()) {
        RaycastHit hit;
        // Starts half a metre above the point, so the ray doesn't begin in the floor itself, and
        // reaches 1.5 m below it. A missing floor stops the test before the hit is read.
        ASSERT_TRUE(Physics::Raycast(p.position + glm::vec3(0, 0.5f, 0), {0, -1, 0}, hit, 2.0f)) << p;
        // Stricter than the test of all colliders: a point on top of something on the Default
        // layer fails here.
        EXPECT_EQ(hit.gameObject->layer(), Layers::Ground)
            << p << " stands on " << hit.gameObject->name();
        EXPECT_TRUE(kSurfaces.count(hit.gameObject->tag())) << p;
        EXPECT_NEAR(hit.point.y, p.position.y, 0.05f) << p << " stands on the floor, not above it";
    }
}

TEST_P(MapsTest, OpposingSpawnsAreOutOfSightAndCloseCommonSpawnsHideFromEachOther) {
    ASSERT_TRUE(Load());
    // Every pair of opposing points is checked, however far apart, because one clear line would
    // let a team shoot the other at its spawn.
    for (const Point& a : Points("TeamOne"))
        for (const Point& b : Points("TeamTwo"))
            EXPECT_FALSE(Sees(a.position, b.position)) << a.name << " " << b.name;
    const auto common = Points("Common");
    for (std::size_t i = 0; i < common.size(); ++i)
        for (std::size_t j = i + 1; j < common.size(); ++j) {
            // Common points 12 m or more apart may see each other.
            if (glm::distance(common[i].position, common[j].position) >= 12.0f) continue;
            EXPECT_FALSE(Sees(common[i].position, common[j].position))
                << common[i].name << " " << common[j].name;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryMap, MapsTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& test) { return "Map" + std::to_string(test.param); });

struct FloorCase {
    int map;
    const char* kind;
    const char* point;
    const char* surface;
};
// The test framework finds this by its name and the argument's type; without it, a failing case
// would be printed as raw bytes.
void PrintTo(const FloorCase& c, std::ostream* os) { *os << "map " << c.map << " " << c.point; }

class FloorTagTest : public MapFixture, public ::testing::WithParamInterface<FloorCase> {};

// Impacts pick their decal from the floor's tag, so the floors a player stands on most are pinned.
TEST_P(FloorTagTest, TheFloorUnderASpawnPointHasItsSurface) {
    const FloorCase& c = GetParam();
    auto* map = LoadMap(c.map);
    ASSERT_NE(map, nullptr);
    // The path goes from the map's root through the kind's container, for example
    // "SpawnPoints/TeamOne/TeamOne_0", so renaming either object in the scene breaks these cases.
    Transform* point = map->transform().Find(std::string("SpawnPoints/") + c.kind + "/" + c.point);
    ASSERT_NE(point, nullptr) << c.point;
    EXPECT_NE(point->gameObject().GetComponent<SpawnPoint>(), nullptr) << c.point;
    RaycastHit hit;
    // From 1 m above the point to 2 m below it.
    ASSERT_TRUE(Physics::Raycast(point->position() + glm::vec3(0, 1, 0), {0, -1, 0}, hit, 3.0f));
    EXPECT_EQ(hit.gameObject->tag(), c.surface) << hit.gameObject->name();
}

INSTANTIATE_TEST_SUITE_P(Maps, FloorTagTest,
                         ::testing::Values(FloorCase{0, "TeamOne", "TeamOne_0", "Concrete"},
                                           FloorCase{1, "TeamOne", "TeamOne_0", "Dirt"},
                                           FloorCase{1, "TeamTwo", "TeamTwo_0", "Concrete"},
                                           FloorCase{1, "Common", "Common_8", "Concrete"},
                                           FloorCase{2, "TeamOne", "TeamOne_0", "Concrete"},
                                           FloorCase{2, "Common", "Common_4", "Dirt"},
                                           FloorCase{3, "TeamOne", "TeamOne_0", "Concrete"}),
                         [](const auto& test) {
                             // Map and point together have to be unique within the list, since the
                             // framework refuses two cases of the same name.
                             return "Map" + std::to_string(test.param.map) + "_" + test.param.point;
                         });

// One way up, with the points before its foot and beyond its top; the name only labels the case
// and isn't looked up in the scene.
struct ClimbCase {
    int map;
    const char* way;
    glm::vec3 foot;
    glm::vec3 top;
};
void PrintTo(const ClimbCase& c, std::ostream* os) { *os << "map " << c.map << " " << c.way; }

class ClimbTest : public MapFixture, public ::testing::WithParamInterface<ClimbCase> {};

// A ramp or stair the mesh cannot walk still leaves its level reachable by another way up, so
// each one is pinned: the path from its foot to its top goes straight over it.
TEST_P(ClimbTest, TheWayUpIsWalkedStraightOver) {
    const ClimbCase& c = GetParam();
    auto* map = LoadMap(c.map);
    ASSERT_TRUE(map && map->navMesh());
    NavMeshPath path;
    ASSERT_TRUE(map->navMesh()->CalculatePath(c.foot, c.top, path));
    ASSERT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_LT(glm::distance(path.corners.back(), c.top), 0.5f);
    // The slack allows for corners and for mesh points a little off the given ones; the fixed 2 m
    // matters most on short ways. For Ramp_West the straight distance is about 16.5, so a path of
    // up to about 23.4 passes, while a way round by another ramp would be longer.
    EXPECT_LT(path.Length(), 1.3f * glm::distance(c.foot, c.top) + 2.0f) << "a detour, not the way up";
}

INSTANTIATE_TEST_SUITE_P(
    Maps, ClimbTest,
    ::testing::Values(ClimbCase{1, "Ramp_West", {-42, 0, -8}, {-26, 4, -8}},
                      ClimbCase{2, "Terrace_Ramp_South", {-19.5f, 0, -25}, {-19.5f, 1.5f, -16}},
                      ClimbCase{2, "Terrace_Stairs_South", {3, 0, -22}, {3, 1.5f, -16}},
                      ClimbCase{2, "Terrace_Steps_East", {16, 0, -22}, {16, 1.5f, -16}},
                      ClimbCase{2, "Terrace_Ramp_West", {-31, 0, -7.5f}, {-22, 1.5f, -7.5f}},
                      ClimbCase{2, "Terrace_Stairs_West", {-28, 0, 10.5f}, {-22.5f, 1.5f, 10.5f}},
                      ClimbCase{2, "Square_Stairs_South", {-7, 1.5f, -14}, {-7, 3, -8.5f}},
                      ClimbCase{2, "Square_Ramp_South", {9.5f, 1.5f, -16.5f}, {9.5f, 3, -8.5f}},
                      ClimbCase{2, "Square_Stairs_West", {-17.8f, 1.5f, 3.5f}, {-12.5f, 3, 3.5f}},
                      ClimbCase{2, "Tower_Stairs", {-1.05f, 3, -8.6f}, {1, 6.5f, 0}},
                      ClimbCase{3, "Signal_Box_Stairs", {-56, 0, -23.5f}, {-57, 4, -11.5f}},
                      ClimbCase{3, "Platform_Ramp", {-46, 0, -6.5f}, {-38, 1.2f, -6.5f}},
                      ClimbCase{3, "Platform_Steps", {-19, 0, -6.5f}, {-24, 1.2f, -6.5f}}),
    [](const auto& test) { return "Map" + std::to_string(test.param.map) + "_" + test.param.way; });

class DepotTest : public MapFixture {};

TEST_F(DepotTest, TheMiddleStripIsOpenEndToEndAndEitherSignalBoxSeesDownIt) {
    ASSERT_NE(LoadMap(3), nullptr);
    const glm::vec3 eye(0, kEye, 0);
    // The whole strip along z = 0, 116 m at standing eye height.
    EXPECT_FALSE(Physics::Linecast(glm::vec3(-58, 0, 0) + eye, glm::vec3(58, 0, 0) + eye, kSight));
    // From a signal box's floor at a height of 4 the eye is at 5.6, and the line falls to 1.6 at
    // the far end of the strip. The next check is the same line turned half round, from the other
    // box.
    EXPECT_FALSE(Physics::Linecast(glm::vec3(-57, 4, -11.5f) + eye, glm::vec3(55, 0, 0) + eye, kSight));
    EXPECT_FALSE(Physics::Linecast(glm::vec3(57, 4, 11.5f) + eye, glm::vec3(-55, 0, 0) + eye, kSight));
}

class HarbourTest : public MapFixture {};

TEST_F(HarbourTest, ShotsOverTheQuayRailingHitTheWater) {
    ASSERT_NE(LoadMap(1), nullptr);
    RaycastHit hit;
    // Falls 0.4 for each metre forward, so from a height of 2.5 the ray passes height 0 at about z
    // = 42. Its length of 20 carries it down to about -4.9, which leaves room for water lying
    // below the quay. The railing must not stop it, as the first thing hit has to be the water.
    ASSERT_TRUE(Physics::Raycast({0, 2.5f, 36}, glm::normalize(glm::vec3(0, -0.4f, 1)), hit, 20.0f));
    EXPECT_EQ(hit.gameObject->tag(), "Water") << hit.gameObject->name();
}

}  // namespace
}  // namespace zr
