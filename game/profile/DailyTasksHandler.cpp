#include "game/profile/DailyTasksHandler.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/match/KillInfo.h"
#include "game/match/zr_EventHandler.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyTasksData.h"
#include "game/profile/RewardManager.h"
#include "game/services/AnalyticEventManager.h"
#include "game/storage/DataStorage.h"
#include "game/storage/Singleton.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

// A position of the list waiting for its new task.
constexpr int EmptyId = -1;

}  // namespace

DailyTasksHandler& DailyTasksHandler::Instance() {
    return DataStorage::Holder<DailyTasksHandler>();
}

void DailyTasksHandler::ReadStored() {
    _currentTasks = DailyTasksData::Instance()->LoadCurrentTasks();
}

// The order matters: stored tasks are loaded, then renewed or completed, and only then do events
// start to count, so that a step never meets a list still being built.
DailyTasksHandler::DailyTasksHandler() {
    _currentTasks = DailyTasksData::Instance()->LoadCurrentTasks();
    GetCurrentTasks();
    Subscribe();
}

// The callbacks capture this. The subscriptions are kept in _sources, declared after _currentTasks
// and therefore destroyed before it.
void DailyTasksHandler::Subscribe() {
    _sources.push_back(
        zr_EventHandler::OnRoundEnd().Scoped([this] { OnTaskStep(DailyTaskType::EndMatch, 1); }));
    _sources.push_back(zr_EventHandler::OnWinRound().Scoped([this](bool won) {
        if (won) OnTaskStep(DailyTaskType::VictoryMatch, 1);
    }));
    _sources.push_back(
        zr_EventHandler::onLocalKill().Scoped([this](const KillInfo& kill) { OnLocalKill(kill); }));
    // Only gains count: spending raises the same event with a negative change, which must not take
    // progress back.
    _sources.push_back(Currency::Updated().Scoped([this](int change) {
        if (change > 0) OnTaskStep(DailyTaskType::GetCurrency, change);
    }));
}

// A grenade kill advances both kinds of task, the general one and the grenade one.
void DailyTasksHandler::OnLocalKill(const KillInfo& kill) {
    OnTaskStep(DailyTaskType::EnemiesKilled, 1);
    if (IsGrenadeKill(kill.KillMethod)) OnTaskStep(DailyTaskType::EnemiesKilledGrenade, 1);
}

bool DailyTasksHandler::IsGrenadeKill(const std::string& weaponName) {
    if (weaponName.find("Grenade") != std::string::npos) return true;
    // The kill names the weapon's record ("Weapon_10"), never the word itself.
    const WeaponData& weapons = WeaponData::Instance();
    const int id = weapons.GetWeaponID(weaponName);
    // The id is validated before GetType is asked, so a name that matches no weapon simply gives
    // false.
    return weapons.IsValidId(id) && weapons.GetType(id) == GunType::Grenade;
}

// Besides returning the list, this is where renewal happens, so it may change and save the tasks.
// A replaced task is no longer marked finished, which ends the renewal until the next claim.
const std::vector<DailyTaskItem>& DailyTasksHandler::GetCurrentTasks() {
    if (_currentTasks.empty()) {
        TopUp();
        return _currentTasks;
    }
    if (IsRenewDue())
        for (int i = 0; i < static_cast<int>(_currentTasks.size()); ++i)
            if (_currentTasks[static_cast<std::size_t>(i)].IsFinished) ChangeTask(i);
    // A stored list that lost records (unreadable ones) is made whole again.
    if (static_cast<int>(_currentTasks.size()) < TasksCount) TopUp();
    return _currentTasks;
}

// With no claimed task there is nothing to renew, whatever the day. A claim stored as day 45 is
// not due on day 45 and is due on day 46.
bool DailyTasksHandler::IsRenewDue() const {
    const bool anyClaimed = std::any_of(_currentTasks.begin(), _currentTasks.end(),
                                        [](const DailyTaskItem& task) { return task.IsFinished; });
    // Any other day than the claim's: a claim on the 31st of December renews on the 1st of January.
    return anyClaimed && TaskEndDay() != Clock::Today().DayOfYear();
}

void DailyTasksHandler::TopUp() {
    // An index outside the list selects the filling branch of GenerateRandomTask.
    GenerateRandomTask(-1);
}

int DailyTasksHandler::TaskEndDay() const {
    return DataStorage::Instance().GetInt(TaskEndDayKey, 0);
}

// The first match is enough, since GenerateRandomTask gives no two tasks the same type.
void DailyTasksHandler::OnTaskStep(DailyTaskType type, int value) {
    auto task = std::find_if(_currentTasks.begin(), _currentTasks.end(),
                             [type](const DailyTaskItem& t) { return t.type == type; });
    // The test against the target keeps a full task from being stepped again, so AddProgress
    // reports its completion to analytics once.
    if (task != _currentTasks.end() && task->Progress < task->maxProgress) task->AddProgress(value);
    DailyTasksData::SerializeAll(_currentTasks);
}

void DailyTasksHandler::ChangeTask(int position) {
    // The bounds are needed here: GenerateRandomTask would take a position outside the list as a
    // request to fill it up.
    if (position >= 0 && position < static_cast<int>(_currentTasks.size())) GenerateRandomTask(position);
}

// Replaces one position when index lies inside the list; any other index adds tasks until there
// are TasksCount. Both ways save the list, even when no task could be placed.
void DailyTasksHandler::GenerateRandomTask(int index) {
    const std::vector<DailyTaskItem>& pool = DailyTasksData::Instance()->allTasks;
    auto place = [&](int position) {
        // Drawing until a type no other current task has is accepted comes to a uniform draw
        // among those entries; with none (a pool of too few types) the position stays as it is.
        std::vector<const DailyTaskItem*> candidates;
        for (const DailyTaskItem& entry : pool) {
            // Positions marked EmptyId are skipped, so the type of the task being replaced does
            // not block itself and may be drawn again.
            const bool taken =
                std::any_of(_currentTasks.begin(), _currentTasks.end(),
                            [&](const DailyTaskItem& t) { return t.id != EmptyId && t.type == entry.type; });
            if (!taken) candidates.push_back(&entry);
        }
        if (candidates.empty()) {
            Log::Error(
                "[DailyTasksHandler::GenerateRandomTask] The pool has no task of a type not given yet");
            return false;
        }
        // A fresh copy of the template: a template drawn again starts from nothing.
        DailyTaskItem task =
            *candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        // Only the copy is reset; the template in the pool stays untouched.
        task.Progress = 0;
        task.IsFinished = false;
        _currentTasks[static_cast<std::size_t>(position)] = task;
        return true;
    };
    if (index >= 0 && index < static_cast<int>(_currentTasks.size())) {
        DailyTaskItem& slot = _currentTasks[static_cast<std::size_t>(index)];
        // Copied before the id is overwritten, so that a failed draw can put the old task back
        // complete. The slot reference stays valid because place assigns inside the list and never
        // resizes it.
        const DailyTaskItem old = slot;
        slot.id = EmptyId;
        if (!place(index)) slot = old;
    } else {
        // A list cut to one task gets two more. Each round sees the tasks placed before it, so the
        // types stay different from one another.
        while (static_cast<int>(_currentTasks.size()) < TasksCount) {
            // A new element starts with the default type EndMatch; marking it EmptyId keeps that
            // type from counting as taken.
            _currentTasks.emplace_back().id = EmptyId;
            if (!place(static_cast<int>(_currentTasks.size()) - 1)) {
                // The unfilled element is removed so that its -1 id is never stored, and the loop
                // stops, as another draw from the same pool would fail as well.
                _currentTasks.pop_back();
                break;
            }
        }
    }
    DailyTasksData::SerializeAll(_currentTasks);
}

bool DailyTasksHandler::GetReward(int position) {
    if (position < 0 || position >= static_cast<int>(_currentTasks.size())) return false;
    DailyTaskItem& task = _currentTasks[static_cast<std::size_t>(position)];
    if (task.IsFinished || !task.IsCanEnd()) return false;
    const DailyTaskItem claimed = task;
    DataStorage& storage = DataStorage::Instance();
    // The reward, the claim and its day land together, or none of them (the tasks are read again).
    const bool saved = storage.SaveTogether([&] {
        task.SetFinished();
        RewardManager::Instance().AddRewardToUser(task.reward);
        storage.Save(TaskEndDayKey, Clock::Today().DayOfYear());
        DailyTasksData::SerializeAll(_currentTasks);
    });
    if (!saved) return false;
    AnalyticEventManager::Send_DailyTaskReward(DailyTaskTypeName(claimed.type), claimed.reward.type);
    return true;
}

}  // namespace zr
