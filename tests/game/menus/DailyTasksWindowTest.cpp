/*
 * Plays the daily tasks window as a player would, by tapping buttons in the loaded menu scene, and
 * compares what its rows show with the handler's tasks and the coin balance. The fixture installs
 * a task pool of its own before the menu is opened, so the tasks on offer are known. Progress
 * comes from the match events raised through zr_EventHandler, and the rows are read after the
 * window is opened again. One test follows a task from untouched to claimed, the other swaps a
 * task for a video.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/match/zr_EventHandler.h"
#include "game/menus/DailyTaskItemUI.h"
#include "game/menus/DailyTasksWindow.h"
#include "game/menus/MainMenu.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyTasksData.h"
#include "game/profile/DailyTasksHandler.h"
#include "game/storage/SingletonAsset.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

// Two tasks of playing matches, one of winning, one of killing: a swap of the matches task can
// only bring a matches task again, and starts it from nothing.
class DailyTasksWindowTest : public MenuTest {
protected:
    // The pool has to be in place before OpenMenu loads the scene, which each test does for itself
    // after this.
    void SetUp() override {
        MenuTest::SetUp();
        auto pool = std::make_shared<DailyTasksData>();
        for (auto [type, target, coins] : {std::tuple{DailyTaskType::EndMatch, 2, 300},
                                           {DailyTaskType::EndMatch, 5, 800},
                                           {DailyTaskType::VictoryMatch, 1, 300},
                                           {DailyTaskType::EnemiesKilled, 10, 400}}) {
            DailyTaskItem task;
            // The id is the task's index in the pool, so it is read before the push: 0 for the
            // first task, 3 for the last.
            task.id = static_cast<int>(pool->allTasks.size());
            task.type = type;
            task.maxProgress = target;
            task.reward = {ItemType::Coins, 0, coins};
            pool->allTasks.push_back(task);
        }
        SingletonAsset<DailyTasksData>::SetInstance(pool);
    }
    static DailyTasksWindow& Tasks() { return Window<DailyTasksWindow>(); }
    void OpenTasks() {
        Tap(Window<MainMenu>(), "Content/DailyTasks");
        ASSERT_EQ(TopWindow(), "DailyTasksWindow");
    }
    // Finds a task by type, since the order of the current tasks is not assumed. The first match
    // wins; -1 means none, and must not be passed on to Current, which indexes unchecked.
    static int Row(DailyTaskType type) {
        const auto& tasks = DailyTasksHandler::Instance().currentTasks();
        for (std::size_t i = 0; i < tasks.size(); ++i)
            if (tasks[i].type == type) return static_cast<int>(i);
        return -1;
    }
    // Rows count from 0 but their objects from 1: row 0 is "Content/Panel/Task1".
    static std::string RowPath(int row) { return "Content/Panel/Task" + std::to_string(row + 1); }
    static const DailyTaskItem& Current(int row) { return DailyTasksHandler::Instance().currentTasks()[row]; }
};

TEST_F(DailyTasksWindowTest, AReachedTaskIsClaimedFromItsRow) {
    OpenMenu();
    OpenTasks();
    const int win = Row(DailyTaskType::VictoryMatch);
    ASSERT_GE(win, 0);
    EXPECT_EQ(Text(Tasks(), RowPath(win) + "/Description"), "Win 1 matches");
    EXPECT_EQ(Text(Tasks(), RowPath(win) + "/Bar/Text"), "0/1");
    EXPECT_FALSE(At(Tasks(), RowPath(win) + "/Get").GetComponent<Button>()->IsInteractable());
    EXPECT_FALSE(Shown(Tasks(), RowPath(win) + "/Get")) << "no \"Claim\" on a task not yet done";
    EXPECT_TRUE(Shown(Tasks(), RowPath(win) + "/Change"));
    Tap(Tasks(), "Content/Panel/Close");

    zr_EventHandler::CallRoundEnd();  // a won match
    zr_EventHandler::CallWinRound(true);
    OpenTasks();
    EXPECT_EQ(Text(Tasks(), RowPath(win) + "/Bar/Text"), "1/1");
    EXPECT_TRUE(Shown(Tasks(), RowPath(win) + "/Get/Dot"));
    EXPECT_TRUE(Shown(Tasks(), RowPath(win) + "/Get"));
    EXPECT_FALSE(Shown(Tasks(), RowPath(win) + "/Change"));

    // Read after the match events, so the difference below is the claim's alone.
    const int coins = Currency::Balance();
    Tap(Tasks(), RowPath(win) + "/Get");
    ClaimPopups();
    // A second tap on the claimed row must pay nothing: the balance grows by 300, not 600.
    Tap(Tasks(), RowPath(win) + "/Get");
    EXPECT_EQ(Currency::Balance(), coins + 300);
    EXPECT_TRUE(Current(win).IsFinished);
    EXPECT_TRUE(Shown(Tasks(), RowPath(win) + "/Given"));
    EXPECT_FALSE(Shown(Tasks(), RowPath(win) + "/Get"));
    EXPECT_FALSE(Shown(Tasks(), RowPath(win) + "/Count"));
}

TEST_F(DailyTasksWindowTest, ATaskIsSwappedOnlyForAWatchedAdvertisement) {
    OpenMenu();
    // A round end without a win is enough to move the matches task to 1.
    zr_EventHandler::CallRoundEnd();
    OpenTasks();
    const int matches = Row(DailyTaskType::EndMatch);
    ASSERT_EQ(Current(matches).Progress, 1);

    ads->watched = false;
    Tap(Tasks(), RowPath(matches) + "/Change");
    EXPECT_EQ(Current(matches).Progress, 1) << "not watched: nothing changes";
    ads->watched = true;
    Tap(Tasks(), RowPath(matches) + "/Change");
    // The video broken off counts as shown too, hence two.
    EXPECT_EQ(ads->rewardeds, 2);
    EXPECT_EQ(Current(matches).type, DailyTaskType::EndMatch) << "the only type free";
    EXPECT_EQ(Current(matches).Progress, 0);
    // The target is read from the task because either matches task may have come: "0/2" or "0/5".
    EXPECT_EQ(Text(Tasks(), RowPath(matches) + "/Bar/Text"),
              "0/" + std::to_string(Current(matches).maxProgress));
}

}  // namespace
}  // namespace zr::test
