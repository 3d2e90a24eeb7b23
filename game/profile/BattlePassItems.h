// The battle pass's seasons (resource "BattlePassItems"): each season a list of levels, each
// level the experience it takes from the level before and a common and a premium reward.
// Seasons are numbered from 1; the calendar picks the current one (BattlePassManager).
#pragma once

#include <vector>

#include "game/match/RewardItem.h"
#include "game/storage/SingletonAttributes.h"

namespace zr {

class FieldReader;

struct BattlePassItem {
    int exp = 0;  // from the previous level to this one
    RewardItem common;
    RewardItem premium;

    void Deserialize(const FieldReader& fields);
};

class BattlePassItems {
public:
    static constexpr AssetAttribute Asset{"Assets/Resources", "BattlePassItems", ".asset"};

    struct Season {
        std::vector<BattlePassItem> items;  // in level order
    };

    // The process's asset; never null (without the resource, one with no seasons).
    static BattlePassItems* Instance();

    int SeasonsCount() const { return static_cast<int>(_seasons.size()); }
    // Levels of that season (1-based); empty for a season the asset does not have.
    const std::vector<BattlePassItem>& GetSeasonItems(int seasonNumber) const;
    // Levels of the current season.
    const std::vector<BattlePassItem>& Items() const;
    // Every season's levels one after another (the weapon catalogue marks battle-pass weapons).
    std::vector<BattlePassItem> GetItemsFromAllSeasons() const;
    // A reward of the current season; an empty coin reward for a level it does not have.
    RewardItem GetReward(int index, bool isPremium) const;
    // The current season's premium rewards, composed.
    std::vector<RewardItem> GetPremiumItems() const;

    // Merges rewards of a kind into one entry with the counts added (parts of one weapon; each
    // weapon stays apart), then orders them weapons, parts, armour, launcher items, coins.
    static std::vector<RewardItem> ComposeItems(const std::vector<RewardItem>& items);

    // {"_seasons": [{"items": [{"exp", "common": {...}, "premium": {...}}]}]}
    void Deserialize(const FieldReader& fields);
    void SetSeasons(std::vector<Season> seasons) { _seasons = std::move(seasons); }

private:
    std::vector<Season> _seasons;
};

}  // namespace zr
