#include "game/menus/DailyRewardSlotUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "game/match/zr_GameData.h"
#include "game/menus/DailyRewardItemUI.h"
#include "game/profile/DailyRewardManager.h"
#include "game/profile/ImageLoader.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void DailyRewardSlotUI::Fill(int dayIndex) {
    const auto& rewards = zr_GameData::Instance()->dailyRewards;
    const bool shown = dayIndex >= 0 && dayIndex <= DailyRewardManager::LastDayNumber &&
                       dayIndex < static_cast<int>(rewards.size()) && !DailyRewardItemUI::IsClaimed(dayIndex);
    SetShown(_icon, shown);
    SetShown(_countText, shown);
    if (!shown) return;
    const RewardItem& reward = rewards[static_cast<std::size_t>(dayIndex)];
    if (_icon) _icon->SetSprite(ImageLoader::GetIcon(reward.type, reward.id));
    SetText(_countText, reward.count >= 2 ? std::to_string(reward.count) : std::string());
}

void DailyRewardSlotUI::Deserialize(const FieldReader& in) {
    in.Ref("_countText", _countText);
    in.Ref("_icon", _icon);
}

}  // namespace zr
