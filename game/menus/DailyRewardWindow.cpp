/*
 * Connects the day rows to DailyRewardManager: each show refills the rows, and a tapped row's
 * event passes its day index to the manager, which adds the reward.
 */
#include "game/menus/DailyRewardWindow.h"

#include "engine/assets/FieldReader.h"
#include "game/menus/DailyRewardItemUI.h"
#include "game/profile/DailyRewardManager.h"

namespace zr {

void DailyRewardWindow::OnCreate() {
    // Subscribed once here, so showing the window again never claims twice.
    for (auto& day : _dailyRewards)
        if (day)
            _claims.push_back(day->OnItemClicked.Scoped(
                [](int dayIndex) { DailyRewardManager::Instance().AddDailyRewardToUser(dayIndex); }));
}

void DailyRewardWindow::OnShow(const std::any&) {
    // A row's place in the list is its day index, and an empty handle leaves its day out without
    // shifting the later ones.
    for (int i = 0; i < static_cast<int>(_dailyRewards.size()); ++i)
        if (_dailyRewards[i]) _dailyRewards[i]->Fill(i);
}

void DailyRewardWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.RefArray("_dailyRewards", _dailyRewards);
}

}  // namespace zr
