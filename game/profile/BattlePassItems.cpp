/*
 * Holds the season table and answers lookups by season number or level index, giving empty results
 * when out of range. Items, and through it GetReward and GetPremiumItems, asks BattlePassManager
 * for the season at each call. That manager's constructor reads this table in turn, so code
 * running inside it must use GetSeasonItems with an explicit number; Items would re-enter the
 * unfinished singleton.
 */
#include "game/profile/BattlePassItems.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "game/profile/BattlePassManager.h"
#include "game/storage/SingletonAsset.h"

namespace zr {
namespace {

int ComposeOrder(ItemType type) {
    switch (type) {
        case ItemType::Weapon:
            return 0;
        case ItemType::WeaponPart:
            return 1;
        case ItemType::Armor:
            return 2;
        case ItemType::MGL:
            return 3;
        case ItemType::Coins:
            return 4;
    }
    // Kinds not listed above sort last.
    return 5;
}

}  // namespace

void BattlePassItem::Deserialize(const FieldReader& fields) {
    fields.Read("exp", exp);
    // An absent object leaves the default reward in place.
    if (auto reward = fields.Object("common")) common.Deserialize(*reward);
    if (auto reward = fields.Object("premium")) premium.Deserialize(*reward);
}

BattlePassItems* BattlePassItems::Instance() {
    return SingletonAsset<BattlePassItems>::Instance();
}

void BattlePassItems::Deserialize(const FieldReader& fields) {
    for (const FieldReader& seasonFields : fields.Array("_seasons")) {
        Season season;
        for (const FieldReader& level : seasonFields.Array("items"))
            season.items.emplace_back().Deserialize(level);
        _seasons.push_back(std::move(season));
    }
}

const std::vector<BattlePassItem>& BattlePassItems::GetSeasonItems(int seasonNumber) const {
    // Static because a reference is returned: a local vector would be gone by the time the caller
    // reads it.
    static const std::vector<BattlePassItem> none;
    if (seasonNumber < 1 || seasonNumber > SeasonsCount()) return none;
    return _seasons[static_cast<std::size_t>(seasonNumber - 1)].items;
}

const std::vector<BattlePassItem>& BattlePassItems::Items() const {
    return GetSeasonItems(BattlePassManager::Instance().SeasonNumber());
}

std::vector<BattlePassItem> BattlePassItems::GetItemsFromAllSeasons() const {
    std::vector<BattlePassItem> all;
    for (const Season& season : _seasons) all.insert(all.end(), season.items.begin(), season.items.end());
    return all;
}

RewardItem BattlePassItems::GetReward(int index, bool isPremium) const {
    const auto& items = Items();
    if (index < 0 || index >= static_cast<int>(items.size())) return {};
    const BattlePassItem& level = items[static_cast<std::size_t>(index)];
    return isPremium ? level.premium : level.common;
}

std::vector<RewardItem> BattlePassItems::GetPremiumItems() const {
    std::vector<RewardItem> premium;
    for (const BattlePassItem& level : Items()) premium.push_back(level.premium);
    return ComposeItems(premium);
}

std::vector<RewardItem> BattlePassItems::ComposeItems(const std::vector<RewardItem>& items) {
    std::vector<RewardItem> result;
    for (const RewardItem& item : items) {
        // Parts go to their own weapon: merged by kind alone, a bundle would pour every weapon's
        // parts into the first one.
        auto same = std::find_if(result.begin(), result.end(), [&](const RewardItem& r) {
            return r.type == item.type && (item.type != ItemType::WeaponPart || r.id == item.id);
        });
        // Weapons are appended even when an equal one is there, so two copies stay two entries.
        // For the rest: 100 coins, 2 parts of weapon 7, 50 coins, 3 parts of weapon 7 give 5
        // parts, then 150 coins.
        if (item.type == ItemType::Weapon || same == result.end()) {
            result.push_back(item);
            continue;
        }
        // Copied before the erase, which invalidates the iterator. The merged entry keeps the
        // first one's other fields and moves to the end.
        RewardItem merged = *same;
        merged.count += item.count;
        result.erase(same);
        result.push_back(merged);
    }
    // Stable, so entries of equal rank keep the order the merging left them in.
    std::stable_sort(result.begin(), result.end(), [](const RewardItem& a, const RewardItem& b) {
        return ComposeOrder(a.type) < ComposeOrder(b.type);
    });
    return result;
}

}  // namespace zr
