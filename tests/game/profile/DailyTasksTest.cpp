/*
 * Checks the three daily tasks: how they are picked and stored, which game events move them, and
 * when a claimed one is renewed. Tests put in their own pool first and then create the handler,
 * which restores stored tasks or picks new ones from that pool. Events or direct steps add
 * progress up to the target, a claim pays the reward, and asking for the current tasks on a later
 * day replaces the claimed ones. A task is looked up by type, since its position is not fixed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/match/zr_EventHandler.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyTasksData.h"
#include "game/profile/DailyTasksHandler.h"
#include "game/storage/SingletonAsset.h"
#include "tests/game/profile/EconomyFixture.h"

namespace zr::test {
namespace {

struct PoolEntry {
    DailyTaskType type;
    int target;
};

class DailyTasksTest : public EconomyTest {
protected:
    // A pool of these tasks, each paying 100 coins; with three types the current tasks are
    // exactly these three.
    static void UsePool(std::initializer_list<PoolEntry> entries) {
        auto pool = std::make_shared<DailyTasksData>();
        for (const PoolEntry& entry : entries) {
            DailyTaskItem task;
            // The id is the task's index in the pool, the rule by which a task is found there
            // again.
            task.id = static_cast<int>(pool->allTasks.size());
            task.type = entry.type;
            task.maxProgress = entry.target;
            task.reward = {ItemType::Coins, 0, 100};
            pool->allTasks.push_back(task);
        }
        // Has to happen before the handler is created, which draws its tasks from this pool.
        SingletonAsset<DailyTasksData>::SetInstance(pool);
    }
    static DailyTasksHandler& Tasks() { return DailyTasksHandler::Instance(); }
    // Gives -1 if no current task has the type.
    static int PositionIn(const DailyTasksHandler& handler, DailyTaskType type) {
        const auto& tasks = handler.currentTasks();
        auto it = std::find_if(tasks.begin(), tasks.end(),
                               [type](const DailyTaskItem& t) { return t.type == type; });
        return it == tasks.end() ? -1 : static_cast<int>(it - tasks.begin());
    }
    static const DailyTaskItem& Task(DailyTaskType type) {
        const int position = PositionIn(Tasks(), type);
        // A throw fails the test with a message; cast to an unsigned index, -1 would read far
        // outside the list.
        if (position < 0) throw std::runtime_error("no current task of that type");
        return Tasks().currentTasks()[static_cast<std::size_t>(position)];
    }
    static void Kill(const std::string& weapon) {
        zr_EventHandler::CallLocalKill({"Player", "Bot", weapon, false});
    }
    // Counts entries equal to the whole text, parameters included.
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(analytics.begin(), analytics.end(), event));
    }
};

TEST_F(DailyTasksTest, AFirstVisitGivesThreeTasksOfThreeTypesStoredOneALine) {
    const auto& tasks = Tasks().GetCurrentTasks();
    ASSERT_EQ(tasks.size(), 3u);
    // A set drops duplicates, so three entries at the end prove three different types.
    std::set<DailyTaskType> types;
    std::string stored;
    for (const DailyTaskItem& task : tasks) {
        types.insert(task.type);
        EXPECT_EQ(task.Progress, 0);
        EXPECT_FALSE(task.IsFinished);
        EXPECT_EQ(task.reward.count, DailyTasksData::Instance()->allTasks[task.id].reward.count);
        // The line holds id, type, progress, target and the finished flag, parted by semicolons.
        // The reward is not stored.
        stored += std::to_string(task.id) + ";" + std::to_string(static_cast<int>(task.type)) + ";0;" +
                  std::to_string(task.maxProgress) + ";False\n";
    }
    EXPECT_EQ(types.size(), 3u);
    EXPECT_EQ(Prefs::GetString(DailyTasksData::DAILY_TASKS_KEY), stored);
}

TEST_F(DailyTasksTest, KillsCountAndAGrenadeKillCountsForBothTasks) {
    UsePool({{DailyTaskType::EnemiesKilled, 10},
             {DailyTaskType::EnemiesKilledGrenade, 3},
             {DailyTaskType::VictoryMatch, 2}});
    // Creates the handler before the events are raised, so that it is there to count them.
    Tasks();
    Kill("Weapon_10");  // the frag grenade's record
    Kill("Weapon_4");
    Kill("Grenade");  // an explosion that names no weapon
    // All three kills count here, while the grenade task takes the first and the last.
    EXPECT_EQ(Task(DailyTaskType::EnemiesKilled).Progress, 3);
    EXPECT_EQ(Task(DailyTaskType::EnemiesKilledGrenade).Progress, 2);

    // Neither the end of a round nor a lost one counts as a victory.
    zr_EventHandler::CallRoundEnd();
    zr_EventHandler::CallWinRound(false);
    EXPECT_EQ(Task(DailyTaskType::VictoryMatch).Progress, 0);
    zr_EventHandler::CallWinRound(true);
    EXPECT_EQ(Task(DailyTaskType::VictoryMatch).Progress, 1);
}

// Progress goes 300, then 500, and spending 100 does not lower it. Adding 900 would make 1400 but
// stops at 1000, and the last 50 change nothing, so completion is reported a single time.
TEST_F(DailyTasksTest, CoinsEarnedCountUpToTheTargetOnceAndSpendingCountsNothing) {
    UsePool(
        {{DailyTaskType::GetCurrency, 1000}, {DailyTaskType::EndMatch, 5}, {DailyTaskType::VictoryMatch, 3}});
    Tasks();
    Currency::AddCurrency(300);
    EXPECT_EQ(Task(DailyTaskType::GetCurrency).Progress, 300);
    Currency::AddCurrency(200);
    Currency::RemoveCurrency(100);
    EXPECT_EQ(Task(DailyTaskType::GetCurrency).Progress, 500);
    Currency::AddCurrency(900);
    Currency::AddCurrency(50);
    EXPECT_EQ(Task(DailyTaskType::GetCurrency).Progress, 1000);
    EXPECT_EQ(Count("DailyTaskComplete TaskType=GetCurrency"), 1);
    // Reaching the target makes the task claimable; the reward waits for GetReward.
    EXPECT_TRUE(Task(DailyTaskType::GetCurrency).IsCanEnd());
}

TEST_F(DailyTasksTest, AClaimedTaskIsRenewedOnTheNextDayAndUnclaimedOnesKeepTheirProgress) {
    struct Case {
        DateTime claimDay, nextDay;
    };
    // The second row crosses the new year, where the day of the year falls from 365 to 1. Renewal
    // therefore cannot rely on the new day having a larger number than the stored one.
    for (const Case& c :
         {Case{DateTime::From(2026, 3, 14, 22, 0, 0), DateTime::From(2026, 3, 15, 8, 0, 0)},
          Case{DateTime::From(2026, 12, 31, 23, 0, 0), DateTime::From(2027, 1, 1, 0, 30, 0)}}) {
        // Otherwise the handler of the second row would restore the tasks of the first.
        Prefs::DeleteKey(DailyTasksData::DAILY_TASKS_KEY);
        UsePool({{DailyTaskType::EnemiesKilled, 2},
                 {DailyTaskType::EndMatch, 5},
                 {DailyTaskType::VictoryMatch, 3}});
        Clock::Set(c.claimDay);
        // A local handler instead of the shared instance, so each row begins with its own state.
        DailyTasksHandler tasks;
        tasks.OnTaskStep(DailyTaskType::EnemiesKilled, 1);
        const int position = PositionIn(tasks, DailyTaskType::EnemiesKilled);
        EXPECT_FALSE(tasks.GetReward(position)) << "not reached yet";
        tasks.OnTaskStep(DailyTaskType::EnemiesKilled, 1);
        tasks.OnTaskStep(DailyTaskType::EndMatch, 4);
        const int coins = Currency::Balance();
        // Two of two steps are done; the reward is paid on this call and the next one is refused.
        EXPECT_TRUE(tasks.GetReward(position));
        EXPECT_FALSE(tasks.GetReward(position)) << "claimed once";
        EXPECT_EQ(Currency::Balance(), coins + 100);
        EXPECT_EQ(tasks.TaskEndDay(), c.claimDay.DayOfYear());

        // Fifty minutes later it is 22:50 or 23:50, still the day of the claim.
        Clock::Set(c.claimDay + TimeSpan::FromMinutes(50));
        EXPECT_TRUE(tasks.GetCurrentTasks()[static_cast<std::size_t>(position)].IsFinished)
            << "not renewed the same day";
        Clock::Set(c.nextDay);
        // This call performs the renewal. The pool has just three types, so the same type returns
        // to the same position with its progress cleared.
        const auto& renewed = tasks.GetCurrentTasks();
        EXPECT_FALSE(renewed[static_cast<std::size_t>(position)].IsFinished) << c.nextDay.ToString();
        EXPECT_EQ(renewed[static_cast<std::size_t>(position)].Progress, 0);
        EXPECT_EQ(renewed[static_cast<std::size_t>(PositionIn(tasks, DailyTaskType::EndMatch))].Progress, 4)
            << "unclaimed tasks keep their progress";
    }
}

TEST_F(DailyTasksTest, StoredTasksComeBackAndUnreadableOnesAreReplaced) {
    UsePool(
        {{DailyTaskType::EnemiesKilled, 10}, {DailyTaskType::EndMatch, 5}, {DailyTaskType::VictoryMatch, 3}});
    // The first line is id 0 with progress 4 of 10. The blank line is skipped silently, while the
    // text and id 9, which this pool of three lacks, cost one warning each.
    Prefs::SetString(DailyTasksData::DAILY_TASKS_KEY, "0;2;4;10;False\n\nnot a task\n9;1;0;3;False\n");
    LogCapture log;
    DailyTasksHandler tasks;
    // The two lost places are filled from the pool with the types still missing.
    ASSERT_EQ(tasks.currentTasks().size(), 3u);
    EXPECT_EQ(tasks.currentTasks()[0].type, DailyTaskType::EnemiesKilled);
    EXPECT_EQ(tasks.currentTasks()[0].Progress, 4);
    EXPECT_EQ(tasks.currentTasks()[0].reward.count, 100) << "the reward comes from the pool";
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot be read"), 2);
    std::set<DailyTaskType> types;
    for (const DailyTaskItem& task : tasks.currentTasks()) types.insert(task.type);
    EXPECT_EQ(types.size(), 3u);
}

}  // namespace
}  // namespace zr::test
