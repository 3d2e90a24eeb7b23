// A bot's senses and memory: sight within its range and cone and not through walls, hearing up
// to its listen range, allies sharing targets (never in free-for-all), forgetting a target out of
// sight, and the nearest enemy when it hunts.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/FieldReader.h"
#include "game/bots/BotController.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/bots/behaviour/Calculation.h"
#include "game/match/zr_EventHandler.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// The shipped senses: look 30 m over 100 degrees, 35 % of the range outside the cone, listen 30 m,
// forget after 6 s.
constexpr float kLook = 30, kListen = 30, kLookAngle = 100;
// West of the wall's end, so lines along +z pass beside it.
const glm::vec3 kWatcher{-15, 0, -19};

class PerceptionTest : public test::BotArena {
protected:
    // A bot at kWatcher facing +z whose set holds only `calculations` (JSON list): on Team1 as
    // the player's ally, or on no team in free-for-all.
    BotController* Watcher(GameMode mode, const std::string& calculations) {
        Build(mode, {.withRules = false, .stubBots = true});
        auto json = nlohmann::json::parse(R"({"Calculations": )" + calculations + "}");
        auto set = std::make_shared<BotBehaviourSet>();
        set->Deserialize(FieldReader(json, "test"));
        const bool ffa = mode == GameMode::FFA;
        watcher = SpawnBot(kWatcher, 0, ffa ? Team::None : Team::Team1, !ffa, set);
        return watcher;
    }
    BotTargetController& Target() { return watcher->BehaviourController->TargetController; }
    BotController* watcher = nullptr;
};

TEST_F(PerceptionTest, SightReachesTheRangeInsideTheConeAShorterWayOutsideAndNotThroughTheWall) {
    struct Case {
        const char* what;
        glm::vec3 position;  // relative to the watcher, which looks along +z
        bool seen;
    };
    const float outside = kLook * 0.35f;
    const float edge = glm::radians(kLookAngle / 2);
    const std::vector<Case> cases{
        {"ahead, at the range", {-4, 0, std::sqrt(kLook * kLook - 16) - 0.001f}, true},
        {"ahead, just beyond the range", {-4, 0, std::sqrt(kLook * kLook - 16) + 0.05f}, false},
        {"inside the cone's edge", glm::vec3(std::sin(edge - 0.02f), 0, std::cos(edge - 0.02f)) * 20.0f,
         true},
        {"outside the cone, far", glm::vec3(std::sin(edge + 0.02f), 0, std::cos(edge + 0.02f)) * 20.0f,
         false},
        {"behind, within the outside range", {0, 0, -(outside - 0.05f)}, true},
        {"behind, beyond the outside range", {1, 0, -outside}, false},
        {"behind the wall", glm::vec3(0, 0, 8) - kWatcher, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Watcher(GameMode::TDM,
                R"([{"type": "VisibleTargets", "_updateInterval": 0.25, "_layerMask": ["Default"],
                                     "_outsideAngleRangeFactor": 0.35}])");
        AddMember(kWatcher + c.position, Team::Team2);
        Run(0.3f);
        EXPECT_EQ(Target().TargetIsVisible, c.seen);
        EXPECT_EQ(Target().TargetExists, c.seen);
        TearDown();
        SetUp();
    }
}

TEST_F(PerceptionTest, OfSeveralEnemiesInSightTheNearestBecomesTheTarget) {
    Watcher(GameMode::FFA,
            R"([{"type": "VisibleTargets", "_updateInterval": 0.25, "_layerMask": ["Default"]}])");
    AddMember(kWatcher + glm::vec3(-3, 0, 12), Team::None);
    auto nearest = AddMember(kWatcher + glm::vec3(6, 0, 7), Team::None);
    AddMember(kWatcher + glm::vec3(12, 0, 6), Team::None);
    Run(0.3f);
    EXPECT_EQ(Target().Target, nearest);
}

TEST_F(PerceptionTest, AShotIsHeardUpToTheListenRangeAndNotFromAnAlly) {
    struct Case {
        const char* what;
        float distance;
        Team shooterTeam;
        bool heard;
    };
    for (const Case& c :
         {Case{"at the range", kListen, Team::Team2, true},
          Case{"beyond it", kListen + 0.05f, Team::Team2, false}, Case{"an ally's", 5, Team::Team1, false}}) {
        SCOPED_TRACE(c.what);
        Watcher(GameMode::TDM, R"([{"type": "ListenShot"}])");
        BotController* shooter = SpawnBot(kWatcher, 0, c.shooterTeam, c.shooterTeam == Team::Team1);
        shooter->transform().SetPosition(watcher->transform().position() + glm::vec3(c.distance, 0, 0));
        stub->Events.FireFired(*shooter);
        EXPECT_EQ(Target().TargetExists, c.heard);
        if (c.heard) {
            EXPECT_EQ(Target().Target, shooter->RoomMember);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PerceptionTest, ThePlayersShotIsHeardByItsEnemiesOnly) {
    Watcher(GameMode::FFA, R"([{"type": "ListenShot"}])");
    auto player = AddMember(kWatcher + glm::vec3(0, 0, 10), Team::All, false);
    player->Id = 1001;  // the local player's id
    zr_EventHandler::CallFiredEvent(nullptr);
    EXPECT_EQ(Target().Target, player);
}

TEST_F(PerceptionTest, AlliesWithinLookRangeShareTargetsButNobodySharesInFreeForAll) {
    for (GameMode mode : {GameMode::TDM, GameMode::FFA}) {
        SCOPED_TRACE(GameModeName(mode));
        Watcher(mode, R"([{"type": "ObserveSomeoneSetTarget"}])");
        auto shared = std::make_shared<BotBehaviourSet>();
        shared->Calculations = watcher->InitData->BehaviourSet->Calculations;
        const bool ffa = mode == GameMode::FFA;
        // The watcher is in a corner; the near bot within look range of it, the far one only of
        // the near one.
        BotController* near = SpawnBot({0, 0, -5}, 0, ffa ? Team::None : Team::Team1, !ffa, shared);
        BotController* far = SpawnBot({18, 0, 18}, 0, ffa ? Team::None : Team::Team1, !ffa, shared);
        auto enemy = AddMember({0, 0, 18}, Team::Team2);
        Target().SetTarget(enemy);
        const bool sharing = mode != GameMode::FFA;
        EXPECT_EQ(near->BehaviourController->TargetController.TargetExists, sharing);
        EXPECT_EQ(far->BehaviourController->TargetController.TargetExists, sharing)
            << "passed on by the bot in between, which is within look range of both";
        TearDown();
        SetUp();
    }
}

TEST_F(PerceptionTest, ATargetOutOfSightIsForgottenAfterTheForgetTimeAndASeenOneNever) {
    Watcher(GameMode::TDM, R"([{"type": "VisibleTargets", "_updateInterval": 0.25, "_layerMask": ["Default"]},
                               {"type": "ForgetTarget", "_updateInterval": 0.5}])");
    auto enemy = AddMember(kWatcher + glm::vec3(0, 0, 12), Team::Team2);
    Run(10.0f);
    EXPECT_TRUE(Target().TargetExists) << "kept while it stays in sight";
    enemy->Transform->transform().SetPosition({0, 0, 8});  // behind the wall
    Run(5.6f);
    EXPECT_TRUE(Target().TargetExists);
    Run(1.0f);
    EXPECT_FALSE(Target().TargetExists);
    EXPECT_EQ(Target().Target, enemy) << "the last target is remembered after the reset";
}

TEST_F(PerceptionTest, AHuntingBotWithoutATargetTakesTheNearestEnemyAnywhere) {
    Watcher(GameMode::TDM, R"([{"type": "GetClosestTarget", "_updateInterval": 1}])");
    AddMember({15, 0, 18}, Team::Team2);
    auto nearest = AddMember({14, 0, 12}, Team::Team2);
    AddMember(kWatcher + glm::vec3(1, 0, 1), Team::Team1);  // an ally is no target
    Run(1.1f);
    EXPECT_EQ(Target().Target, nearest);
    EXPECT_FALSE(Target().TargetIsVisible);
}

}  // namespace
}  // namespace zr
