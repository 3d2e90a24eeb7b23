// The pool of daily tasks (resource "DailyTasksData"): templates of what to do, the target and
// the reward; a task's id is its template's position, so entries are only ever appended. Also
// how the current tasks are stored under "DTK": one record per line.
#pragma once

#include <string_view>
#include <vector>

#include "game/profile/DailyTaskItem.h"
#include "game/storage/SingletonAttributes.h"

namespace zr {

class FieldReader;

class DailyTasksData {
public:
    static constexpr AssetAttribute Asset{"Assets/Resources", "DailyTasksData", ".asset"};
    static constexpr std::string_view DAILY_TASKS_KEY = "DTK";

    // The process's pool; never null (without the resource, an empty pool).
    static DailyTasksData* Instance();

    // The localisation key of a type's description (a format taking the target).
    static std::string_view GetKeyByType(DailyTaskType type);

    std::vector<DailyTaskItem> allTasks;

    // The stored current tasks, each with its pool entry's reward; records that cannot be read or
    // whose entry is gone are left out (logged).
    std::vector<DailyTaskItem> LoadCurrentTasks() const;
    static void SerializeAll(const std::vector<DailyTaskItem>& currentTasks);

    // {"allTasks": [{"type", "maxProgress", "reward": {...}}]}
    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
