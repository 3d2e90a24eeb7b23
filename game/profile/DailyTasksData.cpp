/*
 * Builds the pool of task templates from the asset, and turns the player's current tasks into
 * stored text and back. Deserialize fills allTasks, and LoadCurrentTasks then uses each stored id
 * as an index into it, so the pool must be filled before stored tasks are read. Type, progress and
 * target come from the record but the reward from the pool, so an edited pool entry changes the
 * reward of a running task and not its target.
 */
#include "game/profile/DailyTasksData.h"

#include <algorithm>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/storage/DataStorage.h"
#include "game/storage/SingletonAsset.h"

namespace zr {

DailyTasksData* DailyTasksData::Instance() {
    return SingletonAsset<DailyTasksData>::Instance();
}

std::string_view DailyTasksData::GetKeyByType(DailyTaskType type) {
    switch (type) {
        case DailyTaskType::EndMatch:
            return "ui.dailytasks.task.playmatches";
        case DailyTaskType::EnemiesKilled:
            return "ui.dailytasks.task.enemykill";
        case DailyTaskType::EnemiesKilledGrenade:
            return "ui.dailytasks.task.grenadekill";
        case DailyTaskType::VictoryMatch:
            return "ui.dailytasks.task.winmatches";
        case DailyTaskType::GetCurrency:
            return "ui.dailytasks.task.moneyearn";
    }
    return {};
}

void DailyTasksData::Deserialize(const FieldReader& fields) {
    for (const FieldReader& entry : fields.Array("allTasks")) {
        DailyTaskItem task;
        task.Deserialize(entry);
        // The size before the push is the index this entry gets: 0 for the first, 1 for the
        // second.
        task.id = static_cast<int>(allTasks.size());
        // With a target of 0, IsCanEnd would hold at progress 0 and the reward could be claimed
        // without playing.
        if (task.maxProgress < 1) {
            fields.ReportWrongValue("allTasks.maxProgress", std::to_string(task.maxProgress));
            task.maxProgress = 1;
        }
        allTasks.push_back(task);
    }
}

std::vector<DailyTaskItem> DailyTasksData::LoadCurrentTasks() const {
    std::vector<DailyTaskItem> tasks;
    const std::string stored = DataStorage::Instance().GetString(DAILY_TASKS_KEY);
    std::size_t start = 0;
    while (start < stored.size()) {
        std::size_t end = stored.find('\n', start);
        if (end == std::string::npos) end = stored.size();
        const std::string_view line(stored.data() + start, end - start);
        // Moves on before the skips below, so a skipped line cannot repeat forever. For "a\nb"
        // start goes 0, 2, 4 and the loop ends.
        start = end + 1;
        if (line.empty()) continue;
        auto task = DailyTaskItem::Deserialize(line);
        if (!task || task->id < 0 || task->id >= static_cast<int>(allTasks.size())) {
            Log::Warning("[DailyTasksData::LoadCurrentTasks] Stored task '" + std::string(line) +
                         "' cannot be read; left out");
            continue;
        }
        task->reward = allTasks[static_cast<std::size_t>(task->id)].reward;
        // The inner max keeps the range valid for a negative stored target: -5 gives 0 to 0.
        task->Progress =
            DataStorage::ClampCounter(task->Progress, 0, std::max(task->maxProgress, 0),
                                      Format("{0} progress of task {1}", DAILY_TASKS_KEY, task->id));
        tasks.push_back(*task);
    }
    return tasks;
}

void DailyTasksData::SerializeAll(const std::vector<DailyTaskItem>& currentTasks) {
    std::string text;
    for (const DailyTaskItem& task : currentTasks) text += task.Serialize() + "\n";
    DataStorage::Instance().Save(DAILY_TASKS_KEY, text);
}

}  // namespace zr
