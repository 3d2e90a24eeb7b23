// Data assets made from the type named in their file, holding others inline or by path, and
// cloned per owner; with a few small types of the shape a behaviour set has.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/DataAssetRegistry.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Event.h"
#include "engine/core/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Declared early because conditions and actions hold each other: Chained points to an action, and
// an action holds conditions.
struct TestAction;

struct TestCondition : DataAsset {
    float weight = 1;
    void Deserialize(const FieldReader& in) override { in.Read("weight", weight); }
};
struct IsNear : TestCondition {
    float radius = 1;
    // The base call reads "weight". Without it the 2 given in AI/Set would be lost and only
    // "radius" would be read.
    void Deserialize(const FieldReader& in) override {
        TestCondition::Deserialize(in);
        in.Read("radius", radius);
    }
};
// Adds no field. It is there to be a second type under TestCondition, one that a cast or a type
// check can tell from IsNear.
struct HasAmmo : TestCondition {};
// A condition that leads on to an action, so paths can run in a circle.
struct Chained : TestCondition {
    std::shared_ptr<TestAction> then;
    // Defined below TestAction, which is only declared at this point.
    void Deserialize(const FieldReader& in) override;
    void VisitAssets(DataAssetVisitor& visit) override { visit(then); }
};

// Holds assets both in a list and in a single field, so one condition can be reached from the same
// action by two routes. The three run-time fields are not read from the file; they show what a
// clone takes along and what it starts anew.
struct TestAction : DataAsset {
    float interval = 1;
    std::vector<std::shared_ptr<TestCondition>> conditions;
    std::shared_ptr<TestCondition> gate;
    int runs = 0;                           // run-time state, copied
    NotCopied<std::string> note;            // run-time state, not copied
    NotCopied<Subscription> subscription;   // move-only, yet the type stays copyable
    void Deserialize(const FieldReader& in) override {
        in.Read("interval", interval);
        DataAssets::Read(in, "conditions", conditions);
        DataAssets::Read(in, "gate", gate);
    }
    // Hands over both places that hold assets. A new asset field has to be added here as well as
    // in Deserialize, as the two lists are kept by hand.
    void VisitAssets(DataAssetVisitor& visit) override {
        visit(conditions);
        visit(gate);
    }
};

void Chained::Deserialize(const FieldReader& in) {
    TestCondition::Deserialize(in);
    DataAssets::Read(in, "then", then);
}

// The root of the graphs under test: a set holds actions, actions hold conditions, and a Chained
// condition can lead to a further action.
struct TestSet : DataAsset {
    std::vector<std::shared_ptr<TestAction>> actions;
    void Deserialize(const FieldReader& in) override { DataAssets::Read(in, "actions", actions); }
    void VisitAssets(DataAssetVisitor& visit) override { visit(actions); }
};

class DataAssetTest : public test::EngineTest {
protected:
    // The registered names are the ones the "type" fields below use, so they must be in place
    // before a test loads anything. TestCondition is not registered: it serves as a field type and
    // a base, and no file names it.
    void SetUp() override {
        EngineTest::SetUp();
        DataAssetRegistry::Register<TestSet>("TestSet");
        DataAssetRegistry::Register<TestAction>("TestAction");
        DataAssetRegistry::Register<IsNear>("IsNear");
        DataAssetRegistry::Register<HasAmmo>("HasAmmo");
        DataAssetRegistry::Register<Chained>("Chained");
        Resources::SetRoot(dir.path());
        // AI/Set reaches this one file by three routes: the first action's conditions, and both
        // the gate and the conditions of AI/Second. The tests of sharing compare those three
        // pointers.
        Write("AI/Ammo", R"({"type": "HasAmmo", "weight": 0.25})");
        Write("AI/Second", R"({"type": "TestAction", "gate": "AI/Ammo", "conditions": ["AI/Ammo"]})");
        Write("AI/Set", R"({"type": "TestSet", "actions": [
            {"type": "TestAction", "interval": 0.5,
             "conditions": [{"type": "IsNear", "radius": 3, "weight": 2}, "AI/Ammo"]},
            "AI/Second"]})");
    }
    // Takes the path in the form Load takes it, without ".json". The stream is a temporary that
    // closes at the end of its statement, so the text is on disk before the next call reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((dir / path).parent_path());
        std::ofstream(dir / (path + ".json")) << text;
    }
    test::TempDir dir;
};

TEST_F(DataAssetTest, TheFileNamesTheTypeAndFieldsHoldAssetsInlineOrByPath) {
    // Starts before the load so that it catches whatever the load logs.
    LogCapture log;
    auto set = DataAssets::Load<TestSet>("AI/Set");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Error) + log.CountLevel(LogLevel::Warning), 0) << log.Dump();
    EXPECT_EQ(set->typeName(), "TestSet");
    EXPECT_EQ(set->resourcePath(), "AI/Set");
    ASSERT_EQ(set->actions.size(), 2u);

    const TestAction& first = *set->actions[0];
    EXPECT_FLOAT_EQ(first.interval, 0.5f);
    EXPECT_EQ(first.resourcePath(), "") << "inline";
    ASSERT_EQ(first.conditions.size(), 2u);
    // The list is declared to hold TestCondition, so the cast shows that the object was built as
    // the type its "type" field names.
    auto* near = dynamic_cast<IsNear*>(first.conditions[0].get());
    ASSERT_NE(near, nullptr);
    EXPECT_FLOAT_EQ(near->radius, 3.0f);
    EXPECT_FLOAT_EQ(near->weight, 2.0f);
    ASSERT_NE(dynamic_cast<HasAmmo*>(first.conditions[1].get()), nullptr);
    EXPECT_FLOAT_EQ(first.conditions[1]->weight, 0.25f);

    const TestAction& second = *set->actions[1];
    EXPECT_EQ(second.resourcePath(), "AI/Second");
    EXPECT_EQ(second.gate, first.conditions[1]) << "a file is read once and shared by all that name it";
    EXPECT_EQ(second.conditions[0], first.conditions[1]);
    // A second load gives the same pointer, not an equal copy, so whoever changes a loaded asset
    // changes it for all its users. That is why owners take clones.
    EXPECT_EQ(DataAssets::Load<TestSet>("AI/Set"), set);
}

TEST_F(DataAssetTest, EachCloneIsItsOwnersGraphWithSharedPartsSharedWithinIt) {
    auto original = DataAssets::Load<TestSet>("AI/Set");
    ASSERT_NE(original, nullptr);
    // Set on the template before cloning, so that a copied note would turn up in the clones.
    original->actions[0]->note.value = "seen by the template's owner";
    auto mine = DataAssets::Clone(original);
    auto yours = DataAssets::Clone(original);
    ASSERT_TRUE(mine && yours);
    ASSERT_EQ(mine->actions.size(), 2u);
    EXPECT_NE(mine, original);
    EXPECT_NE(mine->actions[0], original->actions[0]);
    EXPECT_NE(mine->actions[0]->conditions[0], original->actions[0]->conditions[0]) << "copied all the way down";
    EXPECT_NE(mine->actions[0]->conditions[0], yours->actions[0]->conditions[0]);
    EXPECT_EQ(mine->actions[1]->typeName(), "TestAction");
    EXPECT_EQ(mine->actions[1]->resourcePath(), "AI/Second");
    // A cast to a reference throws std::bad_cast on a mismatch, so a clone cut down to its base
    // type would fail here too.
    EXPECT_FLOAT_EQ(dynamic_cast<IsNear&>(*mine->actions[0]->conditions[0]).radius, 3.0f);
    EXPECT_EQ(mine->actions[0]->note.value, "") << "run-time state that is not copied starts afresh";

    // The condition both actions name is one object in each clone, and a different one per clone.
    const auto& shared = mine->actions[0]->conditions[1];
    EXPECT_EQ(mine->actions[1]->gate, shared);
    EXPECT_EQ(mine->actions[1]->conditions[0], shared);
    EXPECT_NE(shared, original->actions[0]->conditions[1]);
    EXPECT_NE(shared, yours->actions[0]->conditions[1]);

    // The write goes in through the first action's list and is read back through the second
    // action's gate, which gives 9 only if both point to one object. The other clone and the
    // template must still read 0.25.
    shared->weight = 9;
    mine->actions[1]->runs = 4;
    EXPECT_FLOAT_EQ(mine->actions[1]->gate->weight, 9.0f);
    EXPECT_FLOAT_EQ(yours->actions[1]->gate->weight, 0.25f);
    EXPECT_FLOAT_EQ(original->actions[1]->gate->weight, 0.25f);
    EXPECT_EQ(yours->actions[1]->runs, 0);
    // Cloning an empty pointer gives an empty pointer, so an unset asset needs no check before the
    // call.
    EXPECT_EQ(DataAssets::Clone(std::shared_ptr<TestSet>()), nullptr);
}

TEST_F(DataAssetTest, BadReferencesAreLoggedAndLeftOut) {
    std::string deep = R"({"type": "HasAmmo"})";
    // Each turn wraps the text in two more levels, an action and its gate, so 20 turns around the
    // innermost condition make 41 levels, past the limit of 32. The outermost is a TestAction, as
    // the "actions" list needs.
    for (int i = 0; i < 20; ++i) deep = R"({"type": "TestAction", "gate": {"type": "Chained", "then": )" + deep + "}}";
    // Each case gives a value for "actions", a piece of the error it must log, and the number of
    // actions kept. A bad entry costs only itself: in the first case "Nope" goes and the plain
    // TestAction stays, leaving 1. With a cycle or too deep a nesting the fault lies further down,
    // so the outer action stays and the count is 1 again.
    struct Case {
        std::string actions;  // the set's "actions" field
        std::string logged;
        std::size_t left;  // actions that survive
    } cases[] = {
        {R"([{"type": "Nope"}, {"type": "TestAction"}])",
         "AI/Bad.json: field 'actions[0]' names the unknown data asset type 'Nope'; left out", 1},
        {R"([{"interval": 2}])", "AI/Bad.json: field 'actions[0]' has no \"type\"; left out", 0},
        {R"([{"type": "IsNear"}, "AI/Second"])", "field 'actions[0]' is of type 'IsNear', not a TestAction", 1},
        {R"(["AI/Ammo"])", "field 'actions[0]' names 'AI/Ammo' of type 'HasAmmo', not a TestAction", 0},
        {R"(["AI/Missing", "AI/Second"])", "field 'actions[0]' names 'AI/Missing', which was not found", 1},
        {R"([7])", "field 'actions[0]' should be a data asset", 0},
        {R"(5)", "field 'actions' should be a list of data assets", 0},
        {R"(["AI/Loop"])", "The data asset paths make a cycle: AI/Bad -> AI/Loop -> AI/Back -> AI/Loop", 1},
        {"[" + deep + "]", "nested more than 32 deep; left out", 1},
    };
    // These two files name each other. They are written once, as only AI/Bad changes from case to
    // case.
    Write("AI/Loop", R"({"type": "TestAction", "gate": "AI/Back"})");
    Write("AI/Back", R"({"type": "Chained", "then": "AI/Loop"})");
    for (const Case& c : cases) {
        // Cut to 60 characters because the nested case is very long.
        SCOPED_TRACE(c.actions.substr(0, 60));
        // Each turn writes AI/Bad anew under the same path, so both caches are emptied first;
        // otherwise a turn could be given what an earlier one loaded.
        DataAssets::ClearCache();
        Resources::ClearCache();
        Write("AI/Bad", R"({"type": "TestSet", "actions": )" + c.actions + "}");
        LogCapture log;
        auto set = DataAssets::Load<TestSet>("AI/Bad");
        ASSERT_NE(set, nullptr) << "a bad entry never costs the whole asset";
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << log.Dump();
        EXPECT_EQ(set->actions.size(), c.left);
    }
    // What survives a cycle is the asset with the looping reference left empty.
    auto loop = DataAssets::Load<TestSet>("AI/Bad");
    ASSERT_EQ(loop->actions.size(), 1u);

    LogCapture log;
    EXPECT_EQ(DataAssets::Load<TestSet>("AI/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[DataAssets::Load] No data asset file 'AI/Nothing'"));
    // The same file is asked for as two types. As a TestAction it is refused with an error; as a
    // TestCondition, the base of HasAmmo, it loads, so the refusal does not spoil later loads.
    EXPECT_EQ(DataAssets::Load<TestAction>("AI/Ammo"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AI/Ammo.json is of type 'HasAmmo', not a TestAction"));
    EXPECT_NE(DataAssets::Load<TestCondition>("AI/Ammo"), nullptr) << "the file itself is fine";
}

TEST_F(DataAssetTest, ANullFieldHoldsNothingWithoutComplaint) {
    // Null means "nothing here" and is no error, unlike the 7 in the bad references above. In a
    // list it is dropped and leaves no empty slot, so two entries give one condition and code
    // walking the list meets no null.
    Write("AI/Empty", R"({"type": "TestAction", "gate": null, "conditions": [null, "AI/Ammo"]})");
    LogCapture log;
    auto action = DataAssets::Load<TestAction>("AI/Empty");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->gate, nullptr);
    EXPECT_EQ(action->conditions.size(), 1u);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace zr
