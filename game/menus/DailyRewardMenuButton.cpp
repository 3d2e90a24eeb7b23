#include "game/menus/DailyRewardMenuButton.h"

#include "engine/assets/FieldReader.h"
#include "game/menus/DailyRewardSlotUI.h"
#include "game/profile/DailyRewardManager.h"
#include "game/ui/ScalePulse.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void DailyRewardMenuButton::Awake() {
    _collected = DailyRewardManager::Instance().OnDailyRewardCollected.Scoped([this] { Refresh(); });
    Refresh();
}

namespace {

// After the seventh day nothing more is due until the cycle starts again at a later start.
bool IsRewardWaiting() {
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    return daily.IsDailyRewardAvailable() && !daily.IsAllRewardGiven();
}

}  // namespace

void DailyRewardMenuButton::OnEnable() {
    if (_scale) _scale->SetDuration(IsRewardWaiting() ? 1.0f : 0.0f);
    HideOnceAllClaimed();
}

// The whole button goes: an empty tile would still open the window.
void DailyRewardMenuButton::HideOnceAllClaimed() {
    if (DailyRewardManager::Instance().IsAllRewardGiven()) gameObject().SetActive(false);
}

void DailyRewardMenuButton::OnDestroy() {
    _collected.Reset();
}

void DailyRewardMenuButton::Refresh() {
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    const bool available = IsRewardWaiting();
    if (_dailyRewardSlot)
        _dailyRewardSlot->Fill(available ? daily.AvailableRewardDayIndex() : daily.DayNumberRewardGiven());
    SetShown(_collectedIcon, !available);
    if (_scale) _scale->SetDuration(available ? 1.0f : 0.0f);
    HideOnceAllClaimed();
}

void DailyRewardMenuButton::Deserialize(const FieldReader& in) {
    in.Ref("_dailyRewardSlot", _dailyRewardSlot);
    in.Ref("_collectedIcon", _collectedIcon);
    in.Ref("_scale", _scale);
}

}  // namespace zr
