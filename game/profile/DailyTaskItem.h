// One daily task: what to do (its type and target), how far the player is, its reward, and
// whether the reward has been claimed. Stored as "id;type;progress;target;claimed"; the reward
// is not stored but taken from the pool entry `id`.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/match/RewardItem.h"

namespace zr {

class FieldReader;

enum class DailyTaskType {
    VictoryMatch = 0,
    EnemiesKilledGrenade = 1,
    EnemiesKilled = 2,
    EndMatch = 3,
    GetCurrency = 4
};

// "VictoryMatch", "EnemiesKilledGrenade", ... (the analytics names).
std::string_view DailyTaskTypeName(DailyTaskType type);

struct DailyTaskItem {
    int id = 0;  // position of its template in the pool
    DailyTaskType type = DailyTaskType::EndMatch;
    bool IsFinished = false;  // the reward has been claimed
    int Progress = 0;
    int maxProgress = 1;  // the target
    RewardItem reward;

    bool IsCanEnd() const { return Progress >= maxProgress; }
    // Adds `value` below the target and stops at it exactly; true when this step reached it
    // (the completion is announced to analytics then).
    bool AddProgress(int value);
    void SetFinished() { IsFinished = true; }
    // The localised text of the type, with the target.
    std::string GetDescription() const;

    std::string Serialize() const;
    // Null for a record that is not five readable fields.
    static std::optional<DailyTaskItem> Deserialize(std::string_view record);

    // A pool entry: "type" (name or number), "maxProgress", "reward" {...}.
    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
