/*
 * Carries a daily task between its three forms: a pool template read from resource fields, a live
 * task that gathers progress, and a one-line record in the profile. The two Deserialize overloads
 * serve different sources: the static one rebuilds a player's task without its reward, the member
 * one fills a template with it.
 */
#include "game/profile/DailyTaskItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "game/localization/LocalizationController.h"
#include "game/profile/DailyTasksData.h"
#include "game/profile/internal/RecordFields.h"
#include "game/services/AnalyticEventManager.h"

namespace zr {

// The default label is left out of the switch; a value outside the enum falls through to
// "Unknown".
std::string_view DailyTaskTypeName(DailyTaskType type) {
    switch (type) {
        case DailyTaskType::VictoryMatch:
            return "VictoryMatch";
        case DailyTaskType::EnemiesKilledGrenade:
            return "EnemiesKilledGrenade";
        case DailyTaskType::EnemiesKilled:
            return "EnemiesKilled";
        case DailyTaskType::EndMatch:
            return "EndMatch";
        case DailyTaskType::GetCurrency:
            return "GetCurrency";
    }
    return "Unknown";
}

// Meant for a task still below its target: a further call on a full one would return true and
// announce the completion again. With 8 of 10, adding 1 gives 9 and false; adding 5 gives 13, cut
// back to 10, and true.
bool DailyTaskItem::AddProgress(int value) {
    // The 64-bit sum keeps a large step, such as a big coin gain, from overflowing before it is
    // capped.
    const std::int64_t sum = static_cast<std::int64_t>(Progress) + value;
    Progress = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    if (Progress < maxProgress) return false;
    Progress = maxProgress;
    AnalyticEventManager::Send_DailyTaskComplete(DailyTaskTypeName(type));
    return true;
}

std::string DailyTaskItem::GetDescription() const {
    return LocalizationController::Get(DailyTasksData::GetKeyByType(type), maxProgress);
}

// Entry 2 of type EnemiesKilled, at 3 of 10 and unclaimed, becomes "2;2;3;10;False". The type is
// written as its number, so the enum values must stay fixed for stored records to keep their
// meaning.
std::string DailyTaskItem::Serialize() const {
    return Format("{0};{1};{2};{3};{4}", id, static_cast<int>(type), Progress, maxProgress,
                  IsFinished ? "True" : "False");
}

// The reward of the result is left at its default; DailyTasksData::LoadCurrentTasks fills it from
// the pool.
std::optional<DailyTaskItem> DailyTaskItem::Deserialize(std::string_view record) {
    const auto fields = internal::SplitFields(record);
    DailyTaskItem item;
    int type = 0;
    if (fields.size() != 5 || !internal::ParseInt(fields[0], item.id) ||
        !internal::ParseInt(fields[1], type) || !internal::ParseInt(fields[2], item.Progress) ||
        !internal::ParseInt(fields[3], item.maxProgress) || !internal::ParseBool(fields[4], item.IsFinished))
        return std::nullopt;
    // The range test precedes the cast and takes GetCurrency as the highest value; a type added
    // after it would be refused here until this bound moves.
    if (type < 0 || type > static_cast<int>(DailyTaskType::GetCurrency)) return std::nullopt;
    item.type = static_cast<DailyTaskType>(type);
    return item;
}

void DailyTaskItem::Deserialize(const FieldReader& fields) {
    fields.ReadEnum("type", type,
                    {{"VictoryMatch", DailyTaskType::VictoryMatch},
                     {"EnemiesKilledGrenade", DailyTaskType::EnemiesKilledGrenade},
                     {"EnemiesKilled", DailyTaskType::EnemiesKilled},
                     {"EndMatch", DailyTaskType::EndMatch},
                     {"GetCurrency", DailyTaskType::GetCurrency}});
    fields.Read("maxProgress", maxProgress);
    // An entry without a "reward" object keeps the default reward.
    if (auto rewardFields = fields.Object("reward")) reward.Deserialize(*rewardFields);
}

}  // namespace zr
