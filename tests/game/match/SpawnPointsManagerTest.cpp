// Where participants appear: team points in turn, common points at random, one player point per
// mission; a point just handed out is passed over while it is taken.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/LogCapture.h"
#include "game/match/BattleData.h"
#include "game/match/SpawnPointsManager.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class SpawnPointsManagerTest : public test::EngineTest {
protected:
    // A map's spawn container with `teamOne` team-one points, two team-two, four common and three
    // mission points, wired the way the map data wires them.
    SpawnPointsManager* Make(int teamOne) {
        // The manager is created before its points, so the whole tree is built and SetContainers
        // is called inside one batch.
        engine->BeginBatch();
        GameObject* root = GameObject::Create("SpawnPoints");
        auto* manager = root->AddComponent<SpawnPointsManager>();
        // A count of 0 still gives a container, only an empty one, which the test of missing
        // points relies on. The groups are made while the arguments of SetContainers are
        // evaluated, in an order C++ leaves open, so tests should tell points by name and not by
        // creation order.
        auto group = [&](const char* name, int count) {
            GameObject* container = GameObject::Create(name, &root->transform());
            for (int i = 0; i < count; ++i)
                GameObject::Create(std::string(name) + "_" + std::to_string(i), &container->transform())
                    ->AddComponent<SpawnPoint>();
            return container;
        };
        manager->SetContainers(group("TeamOne", teamOne), group("TeamTwo", 2), group("Common", 4),
                               group("MissionPlayer", 3));
        engine->EndBatch();
        return manager;
    }
};

// A missing point becomes the text "null", so a comparison fails readably instead of dereferencing
// a null pointer.
std::string Name(SpawnPoint* point) { return point ? point->name() : "null"; }

TEST_F(SpawnPointsManagerTest, TeamPointsComeInTurnStartingWithTheSecond) {
    SpawnPointsManager* points = Make(3);
    std::string order;
    for (int i = 0; i < 4; ++i) {
        order += Name(points->GetTeamSpawnPoint(Team::Team1)) + " ";
        // Waiting out the reservation frees the point again, so the order shows the cursor alone:
        // with three points it goes 1, 2, 0 and back to 1.
        Run(SpawnPointsManager::ReserveSeconds);
    }
    EXPECT_EQ(order, "TeamOne_1 TeamOne_2 TeamOne_0 TeamOne_1 ");
    EXPECT_EQ(Name(points->GetTeamSpawnPoint(Team::Team2)), "TeamTwo_1") << "each team has its own cursor";
    EXPECT_EQ(points->GetTeamSpawnPoint(Team::All), nullptr);
    EXPECT_EQ(points->GetTeamSpawnPoint(Team::None), nullptr);
}

TEST_F(SpawnPointsManagerTest, APointJustHandedOutIsPassedOverTheTeamsFirstThenTheCommonOnes) {
    SpawnPointsManager* points = Make(3);
    std::string order;
    for (int i = 0; i < 4; ++i) order += Name(points->GetTeamSpawnPoint(Team::Team1)) + " ";
    // Each name has nine characters and a space after it, so three names fill exactly 30 and the
    // fourth starts at index 30. There is no wait between the calls, so each point stays taken for
    // the next one.
    EXPECT_EQ(order.substr(0, 30), "TeamOne_1 TeamOne_2 TeamOne_0 ");
    EXPECT_EQ(order.rfind("Common_", 0 + 30), 30u) << "all three taken: a free common point, " << order;
    // The fourth call above took a common point. It has to be free again before four draws can be
    // expected to give four different points.
    Run(SpawnPointsManager::ReserveSeconds);
    std::set<std::string> common;
    for (int i = 0; i < 4; ++i) common.insert(Name(points->RandomSpawnPoint()));
    EXPECT_EQ(common.size(), 4u) << "four at once, four points";
}

// The cursor starts with the second point, which for a single point wraps round to index 0. The
// wait lets the reservation run out before the point is asked for again.
TEST_F(SpawnPointsManagerTest, ATeamWithOnePointAlwaysGetsIt) {
    SpawnPointsManager* points = Make(1);
    EXPECT_EQ(Name(points->GetTeamSpawnPoint(Team::Team1)), "TeamOne_0");
    Run(SpawnPointsManager::ReserveSeconds);
    EXPECT_EQ(Name(points->GetTeamSpawnPoint(Team::Team1)), "TeamOne_0");
}

TEST_F(SpawnPointsManagerTest, ThePlayersPointFollowsTheMode) {
    SpawnPointsManager* points = Make(3);
    std::set<std::string> common;
    // No time passes in these 60 draws, so the four points are soon all taken. The later draws
    // must still give a point, as a null would put "null" into the set.
    for (int i = 0; i < 60; ++i) common.insert(Name(points->GetPlayerSpawnPoint(GameMode::FFA, Team::All)));
    EXPECT_EQ(common, (std::set<std::string>{"Common_0", "Common_1", "Common_2", "Common_3"}));

    // The mission number is a zero-based index into the mission points, so 2 is the last of the
    // three.
    BattleData::currentMissionNumber = 2;
    EXPECT_EQ(Name(points->GetPlayerSpawnPoint(GameMode::MS, Team::Team1)), "MissionPlayer_2");
    // rfind with position 0 tests only the start of the name; which of the team's points comes is
    // left open.
    EXPECT_EQ(Name(points->GetPlayerSpawnPoint(GameMode::TDM, Team::Team1)).rfind("TeamOne_", 0), 0u);
    EXPECT_EQ(Name(points->GetPlayerSpawnPoint(GameMode::TDM, Team::Team2)).rfind("TeamTwo_", 0), 0u);
}

// Four common points are free here, yet a team without points gets none of them: they stand in for
// taken team points, not for absent ones. Mission 7 lies beyond the three mission points. Each of
// the three calls logs one warning, also the TDM one that ends at the team's points.
TEST_F(SpawnPointsManagerTest, MissingPointsGiveNoPointAndAWarningInsteadOfACrash) {
    SpawnPointsManager* points = Make(0);
    // Created after the map is built, so that only the three calls below are counted.
    LogCapture log;
    EXPECT_EQ(points->GetTeamSpawnPoint(Team::Team1), nullptr);
    EXPECT_EQ(points->GetPlayerSpawnPoint(GameMode::TDM, Team::Team1), nullptr);
    BattleData::currentMissionNumber = 7;
    EXPECT_EQ(points->GetPlayerSpawnPoint(GameMode::MS, Team::Team1), nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 3) << log.Dump();
}

}  // namespace
}  // namespace zr
