#include "game/profile/ProfileTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/match/zr_GameData.h"
#include "game/profile/BattlePassItems.h"
#include "game/profile/ImageLoader.h"
#include "game/profile/Purchaser.h"
#include "game/weapons/WeaponData.h"

namespace zr {

void RegisterProfileTypes() {
    ComponentRegistry::Register<Purchaser>("Purchaser");
    ComponentRegistry::Register<ImageLoader>("ImageLoader");
    // The weapons of the daily rewards and of every battle-pass season are marked in the
    // catalogue (the arsenal does not sell them).
    WeaponData::SetRewardListsSource([] {
        WeaponData::RewardLists lists;
        for (const RewardItem& reward : zr_GameData::Instance()->dailyRewards)
            lists.dailyRewards.push_back({static_cast<int>(reward.type), reward.id});
        for (const BattlePassItem& level : BattlePassItems::Instance()->GetItemsFromAllSeasons()) {
            lists.battlePassRewards.push_back({static_cast<int>(level.common.type), level.common.id});
            lists.battlePassRewards.push_back({static_cast<int>(level.premium.type), level.premium.id});
        }
        return lists;
    });
}

}  // namespace zr
