// The player's three daily tasks: made from the pool (three different types), counted from the
// match's events and the coins earned, claimed for their rewards, and renewed the day after a
// claim. Created on first use; from then on it counts for the rest of the process.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/profile/DailyTaskItem.h"

namespace zr {

struct KillInfo;

class DailyTasksHandler {
public:
    static constexpr std::string_view TaskEndDayKey = "TEDK";
    static constexpr int TasksCount = 3;

    static DailyTasksHandler& Instance();
    DailyTasksHandler();

    // The current tasks: made on first use, and claimed ones replaced once a day after the last
    // claim's day; a claim made today keeps them until tomorrow.
    const std::vector<DailyTaskItem>& GetCurrentTasks();
    const std::vector<DailyTaskItem>& currentTasks() const { return _currentTasks; }

    // Progress of the first current task of that type, up to its target.
    void OnTaskStep(DailyTaskType type, int value);
    // A new task at that position from the pool (the old type may come again).
    void ChangeTask(int position);
    // Claims the reward of a task that reached its target and is not claimed yet; false otherwise.
    bool GetReward(int position);
    // The current tasks as stored (again, after saves were taken back).
    void ReadStored();
    // Fills the position (or appends when -1) with a task whose type no other current task has.
    void GenerateRandomTask(int index);
    // The day of the year of the last claim (0 when none).
    int TaskEndDay() const;

    // A kill counts for the grenade tasks when the weapon's name says "Grenade" or names a grenade.
    static bool IsGrenadeKill(const std::string& weaponName);

private:
    void Subscribe();
    void OnLocalKill(const KillInfo& kill);
    void TopUp();
    bool IsRenewDue() const;

    std::vector<DailyTaskItem> _currentTasks;
    std::vector<Subscription> _sources;
};

}  // namespace zr
