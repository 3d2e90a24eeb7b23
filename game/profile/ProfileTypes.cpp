#include "game/profile/ProfileTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/match/zr_GameData.h"
#include "game/profile/ImageLoader.h"
#include "game/profile/Purchaser.h"
#include "game/weapons/WeaponData.h"

namespace zr {

void RegisterProfileTypes() {
    ComponentRegistry::Register<Purchaser>("Purchaser");
    ComponentRegistry::Register<ImageLoader>("ImageLoader");
    // The weapons of the daily rewards are marked in the catalogue (the arsenal does not sell
    // them). The battle pass adds its own lists when it comes.
    WeaponData::SetRewardListsSource([] {
        WeaponData::RewardLists lists;
        for (const RewardItem& reward : zr_GameData::Instance()->dailyRewards)
            lists.dailyRewards.push_back({static_cast<int>(reward.type), reward.id});
        return lists;
    });
}

}  // namespace zr
