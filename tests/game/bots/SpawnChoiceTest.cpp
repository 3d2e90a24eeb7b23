// Where a free-for-all sends someone back in: never onto a point someone stands on, and, while
// the map has one, to a point no enemy sees or stands near.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/physics/Physics.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameManager.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

class SpawnChoiceTest : public test::BotArena {
protected:
    void SetUp() override {
        BotArena::SetUp();
        Build(GameMode::FFA, {.withRules = false, .stubBots = true});
        points = manager->SpawnPointsManager();
    }
    SpawnPointsManager* points = nullptr;
};

TEST_F(SpawnChoiceTest, NobodyIsSentOntoSomeoneStandingOnAPoint) {
    // Everyone stands on a common point but the last.
    for (std::size_t i = 0; i + 1 < commonPoints.size(); ++i)
        AddMember(commonPoints[i]->transform().position(), Team::None);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(&points->RandomSpawnPoint()->gameObject(), commonPoints.back());
        Run(SpawnPointsManager::ReserveSeconds);
    }
}

TEST_F(SpawnChoiceTest, APointNoEnemySeesOrStandsNearComesFirst) {
    const glm::vec3 enemy{0, 0, -3};  // south of the wall
    AddMember(enemy, Team::None);
    for (int i = 0; i < 10; ++i) {
        const glm::vec3 at = points->RandomSpawnPoint()->transform().position();
        EXPECT_GE(glm::distance(glm::vec2(at.x, at.z), glm::vec2(enemy.x, enemy.z)),
                  SpawnPointsManager::SafeDistance);
        EXPECT_TRUE(Physics::Linecast(enemy + glm::vec3(0, SpawnPointsManager::EyeHeight, 0),
                                      at + glm::vec3(0, SpawnPointsManager::ChestHeight, 0), 1))
            << "the wall hides (" << at.x << ", " << at.z << ")";
        Run(SpawnPointsManager::ReserveSeconds);
    }
}

}  // namespace
}  // namespace zr
