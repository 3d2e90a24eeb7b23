// Bots that fight like players: they run for cover out of their target's sight, back off while
// firing, search where they last knew the target to be rather than where it really is, roam
// when they know of nobody, hold fire for their reaction time, and cannot be hurt just after
// they spawn. The arena's wall (x in [-5, 5] at z = 0, 3 m high) is the cover.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/LogCapture.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Physics.h"
#include "game/bots/BotController.h"
#include "game/bots/BotTier.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/bots/behaviour/actions/TakeCover.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// Each test gives its bot a behaviour set written as JSON, so the bot can choose only among the
// actions under test. The movement tests call UpdateAction to force a decision at once, read the
// order it gave, and let Run carry it out in simulated time.
class CoverAndSearchTest : public test::BotArena {
protected:
    // A bot at `at` whose set holds `actions` (a JSON list), optionally with `tier`.
    BotController* Bot(const glm::vec3& at, const std::string& actions, const BotTier* tier = nullptr) {
        // Only the first call builds the arena. A test can therefore change the game data before
        // it, or call Bot several times to put more bots in the same arena.
        if (!manager) Build(GameMode::TDM, {.withRules = false, .stubBots = true});
        auto set = std::make_shared<BotBehaviourSet>();
        // The list is spliced in as raw text, so it must be complete JSON: "[]" gives a set with
        // no actions, and broken text throws from parse.
        set->Deserialize(FieldReader(nlohmann::json::parse(R"({"Actions": )" + actions + "}"), "test"));
        return SpawnBot(at, 0, Team::Team1, true, set, tier);
    }
    // Distance on the ground plane. Height is left out, so a difference in y between two positions
    // cannot fail a check.
    static float Flat(const glm::vec3& a, const glm::vec3& b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    }
    // Whether someone standing at `eye`'s feet sees a bot standing at `at`.
    static bool Sees(const glm::vec3& eye, const glm::vec3& at) {
        // Linecast reports a hit, so a clear line means seen. The line runs from eye height to
        // chest height, so swapping the arguments tests a different line. Both heights come from
        // TakeCover, which keeps this check in step with the action.
        return !Physics::Linecast(eye + glm::vec3(0, TakeCover::EyeHeight, 0),
                                  at + glm::vec3(0, TakeCover::ChestHeight, 0), 1);
    }
    // Asks one condition of the set's first action directly, without a decision being made. The
    // set needs at least one action, and `index` must be a valid place in that action's
    // "_conditions" list.
    static float Condition(BotController& bot, int index) {
        return bot.BehaviourController->behaviourSet()
            .Actions.front()
            ->conditions()[static_cast<std::size_t>(index)]
            ->Probability();
    }
};

TEST_F(CoverAndSearchTest, ABotInTheOpenRunsToTheNearestPointItsTargetCannotSee) {
    const glm::vec3 enemy{0, 0, 12};
    BotController* bot = Bot({7, 0, -2}, R"([{"type": "TakeCover", "_searchRadius": 9, "_rings": 3}])");
    // The line from (0, 12) to (7, -2) crosses z = 0 at x = 6, one metre past the wall's end at x
    // = 5. The bot has to start in sight, because a hidden one stays where it is.
    ASSERT_TRUE(Sees(enemy, bot->transform().position())) << "round the wall's east end";
    bot->BehaviourController->TargetController.SetTarget(AddMember(enemy, Team::Team2));
    bot->BehaviourController->UpdateAction();
    const glm::vec3 cover = bot->NavigationAgent->destination();
    EXPECT_FALSE(Sees(enemy, cover));
    // The search radius of 9 plus half a metre of slack.
    EXPECT_LT(Flat(cover, {7, 0, -2}), 9.5f);
    Run(6);
    EXPECT_FALSE(Sees(enemy, bot->transform().position())) << "and it got there";
}

TEST_F(CoverAndSearchTest, ABotAlreadyOutOfSightStaysWhereItIs) {
    BotController* bot = Bot({0, 0, -3}, R"([{"type": "TakeCover"}])");
    bot->BehaviourController->TargetController.SetTarget(AddMember({0, 0, 12}, Team::Team2));
    bot->BehaviourController->UpdateAction();
    // The wall lies between z = 12 and z = -3 at x = 0, so the bot is hidden from the start.
    // Having no path at all is what shows that it stayed by choice.
    EXPECT_FALSE(bot->NavigationAgent->hasPath());
}

TEST_F(CoverAndSearchTest, ARetreatingBotBacksAwayFromItsTargetAndKeepsFiring) {
    BotController* bot = Bot(
        {-12, 0, -10}, R"([{"type": "Retreat", "_fromToDistance": [5, 7], "_angle": 30, "_shoot": true}])");
    const glm::vec3 enemy{-12, 0, -3};
    bot->BehaviourController->TargetController.SetTarget(AddMember(enemy, Team::Team2));
    bot->BehaviourController->UpdateAction();
    // Read before any time passes: the decision that starts the retreat must also start the
    // firing.
    EXPECT_TRUE(bot->WeaponController->isShooting());
    Run(3);
    // The two start 7 m apart, so the bot must have gained more than 3.5 m in three seconds.
    EXPECT_GT(Flat(bot->transform().position(), enemy), 7 + 3.5f);
}

TEST_F(CoverAndSearchTest, ASearchingBotGoesWhereItLastKnewTheTargetNotWhereTheTargetIsNow) {
    BotController* bot = Bot({-12, 0, -12}, R"([{"type": "Search", "_stopDistance": 1}])");
    auto target = AddMember({-12, 0, 6}, Team::Team2);
    bot->BehaviourController->TargetController.SetTarget(target);
    target->Transform->transform().SetPosition({12, 0, 12});  // it moves on unseen
    bot->BehaviourController->UpdateAction();
    Run(8);
    // The stop distance of 1 plus 0.6 of slack. The bot starts 18 m away, so it has to cover at
    // least 16.4 m in the eight seconds.
    EXPECT_LT(Flat(bot->transform().position(), {-12, 0, 6}), 1.6f);
    EXPECT_GT(Flat(bot->transform().position(), {12, 0, 12}), 20);
}

TEST_F(CoverAndSearchTest, ABotThatKnowsOfNobodyRoamsToAPointFarOff) {
    BotController* bot = Bot({-12, 0, -12}, R"([{"type": "Roam", "_fromToDistance": [8, 12]}])");
    bot->BehaviourController->UpdateAction();
    ASSERT_TRUE(bot->NavigationAgent->hasPath());
    // Two metres under the range's lower end of 8, so a somewhat nearer point still passes but a
    // short stroll does not.
    EXPECT_GT(Flat(bot->NavigationAgent->destination(), {-12, 0, -12}), 6);
}

TEST_F(CoverAndSearchTest, CoverIsWantedBelowTheTiersThresholdOrWhileReloadingAndNeverWithoutAThreshold) {
    struct Case {
        float threshold, health;
        bool holds;
    };
    // The threshold is a share of the tier's health: 40 of 100 is 0.4, below 0.5, while 60 is 0.6.
    // With a threshold of 0 even 1 of 100 is not low enough.
    for (const Case& c : {Case{0.5f, 40, true}, Case{0.5f, 60, false}, Case{0, 1, false}}) {
        BotTier tier;
        tier.WeaponId = 8;
        tier.Health = 100;
        tier.CoverThreshold = c.threshold;
        // With "_whenReloading" off only health counts. Both ends of each probability range are
        // equal, so the result is exactly 1 or 0 and can be compared without a tolerance.
        BotController* bot =
            Bot({-12, 0, -12},
                R"([{"type": "Idle", "_conditions": [{"type": "NeedsCover", "_whenReloading": false,
                                       "_trueProbabilityFromTo": [1, 1], "_falseProbabilityFromTo": [0, 0]}]}])",
                &tier);
        bot->HealthController->Health->SetValue(c.health);
        EXPECT_EQ(Condition(*bot, 0), c.holds ? 1.0f : 0.0f) << c.threshold << " at " << c.health;
    }
    BotTier oneRound;
    oneRound.WeaponId = 8;
    oneRound.Bullets = 1;
    BotController* reloading = Bot({12, 0, -12}, R"([{"type": "Idle", "_conditions": [{"type": "NeedsCover",
                                                    "_trueProbabilityFromTo": [1, 1]}]}])",
                                   &oneRound);
    // This bot's health is never lowered, so a wish for cover here comes from the reload.
    reloading->WeaponController->EnableShooting(true);
    Tick(2);  // one shot empties the magazine
    ASSERT_TRUE(reloading->WeaponController->isReloading());
    EXPECT_EQ(Condition(*reloading, 0), 1.0f);
}

TEST_F(CoverAndSearchTest, AnActionRestsBetweenTurnsAndEndsATurnThatRunsTooLong) {
    // Idle weighs 1 while rested and -1 otherwise. The bot is unhurt, so HealthBelow holds Shoot
    // at a steady 0.5, and Shoot takes over exactly when Idle may not run.
    BotController* bot = Bot({-12, 0, -12},
                             R"([{"type": "Idle", "_conditions": [{"type": "ActionRested", "_maxSeconds": 2,
                                   "_restSeconds": 3, "_trueProbabilityFromTo": [1, 1],
                                   "_falseProbabilityFromTo": [-1, -1]}]},
                                 {"type": "Shoot", "_conditions": [{"type": "HealthBelow", "_share": 0.5,
                                   "_trueProbabilityFromTo": [5, 5], "_falseProbabilityFromTo": [0.5, 0.5]}]}])");
    BotBehaviourController& behaviour = *bot->BehaviourController;
    auto current = [&] { return behaviour.currentAction()->Name(); };
    // The behaviour decides every half second by itself meanwhile.
    behaviour.UpdateAction();
    EXPECT_EQ(current(), "Idle") << "never run: rested";
    // Idle's turn ends between 2.0 and 2.6 s. At 4.1 s it has rested 2.1 s at most, and at 6.1 s
    // at least 3.5 s, so it is back and still within its new two seconds.
    Run(2.6f);
    EXPECT_EQ(current(), "Shoot") << "two seconds are its most";
    Run(1.5f);
    EXPECT_EQ(current(), "Shoot") << "not three seconds off yet";
    Run(2.0f);
    EXPECT_EQ(current(), "Idle");
}

TEST_F(CoverAndSearchTest, ABotHoldsFireForItsReactionTimeOnceItSeesItsTarget) {
    BotTier tier;
    tier.WeaponId = 8;
    tier.Health = 100;
    tier.AttackRate = 0.1f;
    tier.Bullets = 30;
    tier.ReactionTime = 0.5f;
    BotController* bot = Bot({-12, 0, -12}, "[]", &tier);
    int shots = 0;
    stub->Events.Fired.Subscribe([&](BotController&) { ++shots; });
    auto& target = bot->BehaviourController->TargetController;
    target.SetTarget(AddMember({-12, 0, -4}, Team::Team2));
    // The set has no calculations that could spot the target, so the test sets visibility by hand.
    target.TargetIsVisible = true;
    bot->WeaponController->EnableShooting(true);
    Run(0.4f);
    EXPECT_EQ(shots, 0);
    Run(0.2f);
    EXPECT_GE(shots, 1);
    target.TargetIsVisible = false;
    // Lets the change take effect before the count is taken, so a shot from these ticks is not
    // held against the bot.
    Tick(2);
    const int before = shots;
    Run(0.3f);
    EXPECT_EQ(shots, before) << "out of sight: the trigger waits for the target to come back";
}

TEST_F(CoverAndSearchTest, ABotJustSpawnedTakesNoHitsForTheProtectionTime) {
    // Set before Bot is called, so that the value is in place when the bot spawns.
    data->SpawnProtectedTime = 2;
    BotController* bot = Bot({-12, 0, -12}, "[]");
    zr_AIShooterHealth& health = *bot->HealthController;
    health.DoDamage(30, "Weapon_8", {}, zr_GameManager::kLocalPlayerViewID, false, Team::Team1, false, 0);
    EXPECT_EQ(health.CurrentHealth(), 100);
    // Just past the two seconds. The two hits are identical, so only the elapsed time explains why
    // the second one counts.
    Run(2.1f);
    health.DoDamage(30, "Weapon_8", {}, zr_GameManager::kLocalPlayerViewID, false, Team::Team1, false, 0);
    EXPECT_EQ(health.CurrentHealth(), 70);
}

TEST_F(CoverAndSearchTest, TheDecisionTrailTellsWhereTheBotIsItsHealthAndWhetherItSeesItsTarget) {
    BotController* bot = Bot({-12, 0, -12}, R"([{"type": "Idle"}])");
    BotBehaviourController::SetTraceBot(bot->RoomMember->Id);
    LogCapture log;
    bot->BehaviourController->TargetController.SetTarget(AddMember({-12, 0, -4}, Team::Team2));
    bot->BehaviourController->TargetController.TargetIsVisible = true;
    bot->BehaviourController->UpdateAction();
    // The dump holds everything logged since the capture began. Searching for fragments leaves the
    // order and the rest of the wording free to change.
    const std::string line = log.Dump();
    EXPECT_NE(line.find("at (-12.0, "), std::string::npos) << line;
    EXPECT_NE(line.find("health 100/100"), std::string::npos) << line;
    EXPECT_NE(line.find("target Member"), std::string::npos) << line;
    EXPECT_NE(line.find("in sight"), std::string::npos) << line;
}

}  // namespace
}  // namespace zr
