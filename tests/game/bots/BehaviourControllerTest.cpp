// How a bot chooses what to do: every action scored by its conditions, the best one run, ties to
// the later action, the current action never restarted by winning again, and an immediate
// re-decision when the target is lost. Decisions can be traced to the log.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/LogCapture.h"
#include "game/bots/BotController.h"
#include "game/bots/behaviour/BotAction.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/bots/behaviour/conditions/HasTarget.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

struct Counts {
    int starts = 0, stops = 0;
};

// An action that counts its starts and stops (shared by its clones).
class Recorder : public BotAction {
public:
    std::shared_ptr<Counts> counts = std::make_shared<Counts>();
    void Start() override {
        BotAction::Start();
        ++counts->starts;
    }
    void Stop() override {
        BotAction::Stop();
        ++counts->stops;
    }
    void AddCondition(std::shared_ptr<Condition> condition) { _conditions.push_back(std::move(condition)); }
    void AddSubAction(std::shared_ptr<SubAction> subAction) { _subActions.push_back(std::move(subAction)); }
};

// A condition whose score the test sets (shared by its clones).
class Fixed : public Condition {
public:
    std::shared_ptr<float> score = std::make_shared<float>(0);
    float Probability() override { return *score; }
};

// A sub-action that counts how often it was started.
class Counting : public SubAction {
public:
    std::shared_ptr<int> starts = std::make_shared<int>(0);
    Counting() { _duration = 100; }
    void Start() override {
        SubAction::Start();
        ++*starts;
    }
};

class BehaviourControllerTest : public test::BotArena {
protected:
    void SetUp() override {
        BotArena::SetUp();
        DataAssetRegistry::Register<Recorder>("Recorder");
        DataAssetRegistry::Register<Fixed>("Fixed");
        DataAssetRegistry::Register<Counting>("Counting");
        Build(GameMode::TDM, {.withRules = false, .stubBots = true});
    }
    std::shared_ptr<Recorder> Action(float score) {
        auto action = std::make_shared<Recorder>();
        auto condition = std::make_shared<Fixed>();
        *condition->score = score;
        action->AddCondition(condition);
        return action;
    }
    BotController* Spawn(std::vector<std::shared_ptr<BotAction>> actions) {
        auto set = std::make_shared<BotBehaviourSet>();
        set->Actions = std::move(actions);
        bot = SpawnBot({0, 0, -10}, 0, Team::Team1, true, set);
        Tick();  // the first step evaluates at once
        return bot;
    }
    BotBehaviourController& Behaviour() { return *bot->BehaviourController; }
    BotController* bot = nullptr;
};

TEST_F(BehaviourControllerTest, WithEveryScoreZeroTheLastActionIsChosenAndKept) {
    auto first = std::make_shared<Recorder>(), second = std::make_shared<Recorder>(),
         last = std::make_shared<Recorder>();
    Spawn({first, second, last});
    Run(3.0f);
    EXPECT_EQ(first->counts->starts + second->counts->starts, 0);
    EXPECT_EQ(last->counts->starts, 1);
    EXPECT_EQ(last->counts->stops, 0);
}

TEST_F(BehaviourControllerTest, EqualScoresGoToTheLaterActionAndTheTrailSaysSo) {
    BotBehaviourController::SetTraceBot(1);
    LogCapture log;
    auto a = Action(1), b = Action(1), c = Action(0.5f);
    Spawn({a, b, c});
    EXPECT_EQ(b->counts->starts, 1);
    EXPECT_EQ(a->counts->starts + c->counts->starts, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Recorder 1.00 Recorder 1.00 Recorder 0.50 -> Recorder"));
}

TEST_F(BehaviourControllerTest, TheCurrentActionWinningAgainCarriesOnUntilAnotherWins) {
    auto a = Action(1), b = Action(0.2f);
    auto strafe = std::make_shared<Counting>();
    a->AddSubAction(strafe);
    Spawn({a, b});
    Run(2.0f);  // four more evaluations
    EXPECT_EQ(a->counts->starts, 1);
    EXPECT_EQ(*strafe->starts, 1) << "the sub-action was not picked anew";
    auto* condition = static_cast<Fixed*>(b->conditions().front().get());
    *condition->score = 2;
    Run(0.6f);
    EXPECT_EQ(a->counts->stops, 1);
    EXPECT_EQ(b->counts->starts, 1);
    EXPECT_EQ(Behaviour().currentAction()->Name(), "Recorder");
}

TEST_F(BehaviourControllerTest, LosingTheTargetReDecidesInTheSameFrame) {
    auto hunt = std::make_shared<Recorder>(), rest = std::make_shared<Recorder>();
    auto withTarget = std::make_shared<HasTarget>();
    auto withoutTarget = std::make_shared<HasTarget>();
    // HasTarget draws from [1, 1] when the bot has a target, [0, 0] otherwise, and the reverse.
    withTarget->Deserialize(FieldReader(nlohmann::json::parse(R"({"_trueProbabilityFromTo": [1, 1]})"), "t"));
    withoutTarget->Deserialize(
        FieldReader(nlohmann::json::parse(R"({"_falseProbabilityFromTo": [1, 1]})"), "t"));
    hunt->AddCondition(withTarget);
    rest->AddCondition(withoutTarget);
    Spawn({hunt, rest});
    ASSERT_EQ(rest->counts->starts, 1);
    Behaviour().TargetController.SetTarget(AddMember({0, 0, 10}, Team::Team2));
    Behaviour().UpdateAction();
    ASSERT_EQ(hunt->counts->starts, 1);

    Behaviour().TargetController.ResetTarget();
    EXPECT_EQ(hunt->counts->stops, 1);
    EXPECT_EQ(rest->counts->starts, 2) << "chosen again without waiting for the interval";
}

}  // namespace
}  // namespace zr
