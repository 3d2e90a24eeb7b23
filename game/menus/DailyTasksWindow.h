// The three daily tasks, each with its progress, its claim and its swap for an advertisement.
// Being made (with the menu) starts the tasks' counting for the rest of the process.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class DailyTaskItemUI;
class FieldReader;

class DailyTasksWindow : public BaseWindow {
public:
    void OnShow(const std::any& windowData) override;
    // A rewarded advertisement; when it was watched, another task takes that position.
    void ChangeDailyTask(int position);
    void GetReward(int position);
    const std::vector<Handle<DailyTaskItemUI>>& rows() const { return _dailyTasks; }

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    void Refill();

    std::vector<Handle<DailyTaskItemUI>> _dailyTasks;
    std::vector<Subscription> _rowClicks;
};

}  // namespace zr
