/*
 * Shows the current tasks of DailyTasksHandler in its rows and carries out what the rows ask for.
 * A row's event brings a position, the handler changes or pays the task at that position, and
 * Refill then redraws the rows from the handler's list. Positions in the rows and in the handler's
 * list must therefore agree.
 */
#include "game/menus/DailyTasksWindow.h"

#include <exception>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/menus/DailyTaskItemUI.h"
#include "game/profile/DailyTasksHandler.h"
#include "game/services/AdvertisingViewer.h"

namespace zr {

void DailyTasksWindow::OnCreate() {
    // The result is unused; the call makes sure the handler exists as soon as the window does.
    DailyTasksHandler::Instance();
    for (auto& row : _dailyTasks) {
        if (!row) continue;
        _rowClicks.push_back(
            row->OnChangeClicked.Scoped([this](int position) { ChangeDailyTask(position); }));
        _rowClicks.push_back(row->OnGetClicked.Scoped([this](int position) { GetReward(position); }));
    }
    Refill();
}

void DailyTasksWindow::OnShow(const std::any&) {
    Refill();
}

void DailyTasksWindow::Refill() {
    const auto& tasks = DailyTasksHandler::Instance().GetCurrentTasks();
    // Stops at the shorter list: with 3 rows and 2 tasks the third row is left as it was.
    for (std::size_t i = 0; i < _dailyTasks.size() && i < tasks.size(); ++i)
        if (_dailyTasks[i]) _dailyTasks[i]->Fill(tasks[i], static_cast<int>(i));
}

void DailyTasksWindow::ChangeDailyTask(int position) {
    // The advertisement's callback may run after the window is gone, so it holds a handle and
    // tests it. The task is changed either way; only the redraw is skipped.
    Handle<DailyTasksWindow> self(this);
    try {
        AdvertisingViewer::Instance().ShowRewarded([self, position] {
            DailyTasksHandler::Instance().ChangeTask(position);
            if (self) self->Refill();
        });
    } catch (const std::exception& e) {
        Log::Error(Format("ShowRewardedAdsThread: {0}", e.what()));
    }
}

void DailyTasksWindow::GetReward(int position) {
    DailyTasksHandler::Instance().GetReward(position);
    Refill();
}

void DailyTasksWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.RefArray("_dailyTasks", _dailyTasks);
}

}  // namespace zr
