// What the actions make a bot do on the navigation mesh: hunt its target and stop short of it,
// walk back to its spawn point and hold it facing the point's way, and sidestep a few metres
// while it fights.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/nav/NavAgent.h"
#include "game/bots/BotController.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

class BotActionsTest : public test::BotArena {
protected:
    // A bot at `at` whose set holds the one action `action` (JSON), with no conditions: it runs.
    BotController* Bot(const glm::vec3& at, const std::string& action) {
        if (!manager) Build(GameMode::TDM, {.withRules = false, .stubBots = true});
        auto set = std::make_shared<BotBehaviourSet>();
        set->Deserialize(FieldReader(nlohmann::json::parse(R"({"Actions": [)" + action + "]}"), "test"));
        return SpawnBot(at, 90, Team::Team1, true, set);
    }
    static float Flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
};

TEST_F(BotActionsTest, AHuntingBotWalksToItsTargetAndStopsShortOfIt) {
    BotController* bot = Bot({-15, 0, -15}, R"({"type": "FollowTarget", "_stopDistance": 4})");
    auto target = AddMember({-15, 0, 10}, Team::Team2);  // round the west end of the wall
    bot->BehaviourController->TargetController.SetTarget(target);
    Run(15);
    const float left = Flat(bot->transform().position(), {-15, 0, 10});
    EXPECT_LT(left, 4.5f);
    EXPECT_GT(left, 3.0f);
}

TEST_F(BotActionsTest, ABotGoesBackToItsPointAndHoldsItFacingThePointsWay) {
    BotController* bot = Bot({-12, 0, -12}, R"({"type": "GoToPoint", "_stopDistance": 0.5})");
    const glm::vec3 point = bot->SpawnPoint->transform().position();
    bot->NavigationAgent->Warp({6, 0, -12});
    Run(8);
    EXPECT_LT(Flat(bot->transform().position(), point), 0.8f);

    BotController* holder =
        Bot({-12, 0, -12}, R"({"type": "HoldPoint", "_updateInterval": 0, "_rotationSpeed": 4})");
    holder->NavigationAgent->updateRotation = false;
    holder->transform().SetRotation(glm::quat(1, 0, 0, 0));  // facing +z; the point faces +x
    Run(2);
    EXPECT_GT(glm::dot(holder->transform().forward(), glm::vec3(1, 0, 0)), 0.99f);
}

TEST_F(BotActionsTest, AFightingBotSidestepsAFewMetresAwayFromItsTarget) {
    BotController* bot =
        Bot({-10, 0, -12},
            R"({"type": "Idle", "_subActions": [{"type": "Strafe", "_duration": 100, "_updateInterval": 100,
                                                                    "_fromToDistance": [3, 5], "_angle": 60}]})");
    auto target = AddMember({-10, 0, -18}, Team::Team2);
    bot->BehaviourController->TargetController.SetTarget(target);
    bot->BehaviourController->UpdateAction();  // the action starts again with its sub-action
    const glm::vec3 goal = bot->NavigationAgent->destination();
    const glm::vec3 away = goal - bot->transform().position();
    EXPECT_GT(Flat(goal, bot->transform().position()), 2.5f);
    EXPECT_LT(Flat(goal, bot->transform().position()), 5.5f);
    EXPECT_GT(away.z, 0) << "away from the target, which is to the south";
}

}  // namespace
}  // namespace zr
