/*
 * Pins down small helpers with fixed inputs and exact results: rounding, dates and countdown
 * texts, a state machine, a list-backed dictionary, an interval timer and a template name rule.
 * Most cases are plain function calls that need no engine. The exceptions are the timer, which is
 * driven by simulated frames, and the date test that moves the shared game clock and must put it
 * back.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/storage/DateTimeExtensions.h"
#include "game/storage/MathExtensions.h"
#include "game/storage/SerializableDictionary.h"
#include "game/storage/StateMachine.h"
#include "game/storage/TemplateLoader.h"
#include "game/storage/UpdateManager.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

TEST(MathExtensions, RoundsToFiveByTheLastDigit) {
    // The last digit decides: 0 to 2 go down to the ten, 3 to 7 go to the five, 8 and 9 go up to
    // the next ten. So 17 gives 15, 18 gives 20, and 1234 ends in 4 and gives 1235.
    std::pair<int, int> cases[] = {{0, 0},   {10, 10}, {11, 10}, {12, 10}, {13, 15}, {15, 15},
                                   {17, 15}, {18, 20}, {19, 20}, {1, 0},   {8, 10},  {1234, 1235}};
    for (auto [in, out] : cases) EXPECT_EQ(MathExtensions::RoundToFive(in), out) << in;
}

TEST(DateTimeExtensions, CountdownTextsAndMonthIntervals) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. The day part appears only from a full day on: 86399 is one
    // second short of it, while 2 * 86400 + 3661 shows two days and 01:01:01.
    EXPECT_EQ(DateTimeExtensions::TimeSpanToString(TimeSpan::FromSeconds(3725)), "01:02:05");
    EXPECT_EQ(DateTimeExtensions::TimeSpanToString(86399.0), "23:59:59");
    EXPECT_EQ(DateTimeExtensions::TimeSpanToString(TimeSpan::FromSeconds(2 * 86400 + 3661)), "2 DAYS 01:01:01");
    // The year has to count: 12 months for the year less 11 from December back to January leaves
    // 1.
    EXPECT_EQ(DateTimeExtensions::MonthsInterval(DateTime::From(2027, 1, 1), DateTime::From(2026, 12, 1)), 1);
    EXPECT_EQ(DateTimeExtensions::MonthsInterval(DateTime::From(2026, 5, 1), DateTime::From(2026, 2, 1)), 3);
    // The two directions use different units. ToUnixTime gives milliseconds and FromUnixTime takes
    // seconds, so one day is 86400000 here and 86400 below.
    EXPECT_EQ(DateTimeExtensions::ToUnixTime(DateTime::From(1970, 1, 2)), 86400000);
    EXPECT_EQ(DateTimeExtensions::FromUnixTime(86400.0), DateTime::From(1970, 1, 2));
    DateTime start = DateTime::From(2026, 1, 1), end = DateTime::From(2026, 1, 31);
    EXPECT_TRUE(DateTimeExtensions::IsDateInRange(end, start, end));
    EXPECT_FALSE(DateTimeExtensions::IsDateInRange(end.AddSeconds(1), start, end));
}

TEST(DateTimeExtensions, IsTodayReadsTheGameClock) {
    Clock::Set(DateTime::From(2026, 12, 22, 23, 0, 0));
    EXPECT_TRUE(DateTimeExtensions::IsToday(DateTime::From(2026, 12, 22, 0, 0, 1)));
    EXPECT_FALSE(DateTimeExtensions::IsToday(DateTime::From(2025, 12, 22, 12, 0, 0)));
    // 23:00 plus two hours is 01:00 on the 23rd, so a time on the 22nd stops being today.
    Clock::Advance(TimeSpan::FromHours(2));
    EXPECT_FALSE(DateTimeExtensions::IsToday(DateTime::From(2026, 12, 22, 12, 0, 0)));
    // The clock is global, so without this later tests would run on the fixed date.
    Clock::UseSystemClock();
}

// Writes its calls to a log owned by the test, so that the order across several states can be
// compared as one list.
struct State : IState {
    std::vector<std::string>* log;
    std::string name;
    State(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    void EnterState() override { log->push_back("enter " + name); }
    void ExitState() override { log->push_back("exit " + name); }
};

TEST(StateMachine, ChangingToTheCurrentStateDoesNothing) {
    std::vector<std::string> log;
    State idle(&log, "idle"), attack(&log, "attack");
    // Construction already enters the first state, which is where "enter idle" in the expected log
    // comes from; the change to idle that follows adds nothing.
    StateMachine machine(&idle);
    machine.ChangeState(&idle);
    machine.ChangeState(&attack);
    EXPECT_EQ(log, (std::vector<std::string>{"enter idle", "exit idle", "enter attack"}));
    EXPECT_EQ(machine.CurrentState(), &attack);
}

TEST(SerializableDictionary, EnumeratesInListOrderAndRejectsARepeatedKey) {
    SerializableDictionary<std::string, int> colours;
    colours.items = {{"Locked", 3}, {"Available", 1}, {"Completed", 2}};
    std::vector<std::string> keys;
    for (const auto& [key, value] : colours) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Locked", "Available", "Completed"}));
    EXPECT_EQ(colours["Completed"], 2);
    EXPECT_FALSE(colours.ContainsKey("Hidden"));
    EXPECT_THROW(colours["Hidden"], std::out_of_range);

    colours.items.push_back({"Locked", 9});
    colours.OnAfterDeserialize();
    // The repeated key is reported by the lookup, not by OnAfterDeserialize, which has to return
    // normally on the line above.
    EXPECT_THROW(colours.ContainsKey("Locked"), std::invalid_argument);
}

class UpdateManagerTest : public test::EngineTest {};

TEST_F(UpdateManagerTest, RunsItsActionOncePerInterval) {
    int runs = 0;
    UpdateManager manager([&] { ++runs; }, 0.2f);
    struct Driver : Component {
        UpdateManager* m;
        void Update() override { m->Update(); }
    };
    GameObject::Create("D")->AddComponent<Driver>()->m = &manager;
    // 0.15 s is short of the 0.2 s interval; the next 0.1 s brings the total to 0.25 s, past one
    // interval but not two.
    Run(0.15f, 0.05f);
    EXPECT_EQ(runs, 0);
    Run(0.1f, 0.05f);
    EXPECT_EQ(runs, 1);
}

TEST(TemplateLoader, IndicatorNamesDropTheWordIndicator) {
    EXPECT_EQ(TemplateLoader::IndicatorName("HealthBarIndicator"), "HealthBar");
    EXPECT_EQ(TemplateLoader::IndicatorName("DeadBody"), "DeadBody");
}

}  // namespace
}  // namespace zr
