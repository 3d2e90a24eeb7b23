/*
 * Shows a day's reward as an icon with a count, or hides both when the day has no reward, lies
 * past the last day or is already claimed by the same test the window's rows use.
 */
#include "game/menus/DailyRewardSlotUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "game/menus/DailyRewardItemUI.h"
#include "game/profile/DailyRewardManager.h"
#include "game/profile/ImageLoader.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void DailyRewardSlotUI::Fill(int dayIndex) {
    const std::optional<RewardItem> due = DailyRewardManager::RewardOfDay(dayIndex);
    // This test also guards the dereference of due below.
    const bool shown = due && dayIndex <= DailyRewardManager::LastDayNumber && !DailyRewardItemUI::IsClaimed(dayIndex);
    SetShown(_icon, shown);
    SetShown(_countText, shown);
    if (!shown) return;
    const RewardItem& reward = *due;
    if (_icon) _icon->SetSprite(ImageLoader::GetIcon(reward.type, reward.id));
    // A single item gets an empty text, so the icon stands alone; a count of 3 reads "3".
    SetText(_countText, reward.count >= 2 ? std::to_string(reward.count) : std::string());
}

void DailyRewardSlotUI::Deserialize(const FieldReader& in) {
    in.Ref("_countText", _countText);
    in.Ref("_icon", _icon);
}

}  // namespace zr
