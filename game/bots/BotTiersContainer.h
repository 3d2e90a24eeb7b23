// The bot tier table (resource named by the game data's BotTiersContainer): tiers grouped by
// number and weapon role. Numbers outside the table are clamped to it, so a player past the
// highest tier meets bots of the highest tier.
#pragma once

#include <climits>
#include <vector>

#include "game/bots/BotTier.h"

namespace zr {

class FieldReader;

class BotTiersContainer {
public:
    std::vector<BotTier> Tiers;

    // The highest tier number, found on first use and then kept for the life of the asset.
    int MaxTier() const;
    // `number` clamped to [0, MaxTier].
    int GetValidNumber(int number) const;
    // The first tier of that (clamped) number and type; null when the table has none.
    const BotTier* GetTierData(int number, BotTierType type) const;
    // Every tier of that (clamped) number, in table order.
    std::vector<const BotTier*> GetTiersData(int number) const;

    // {"Tiers": [tier records]}.
    void Deserialize(const FieldReader& in);

private:
    mutable int _maxTier = INT_MIN;
};

}  // namespace zr
