/*
 * Answers lookups in the bot tier table, pulling any requested number into the table's range
 * before comparing rows.
 */
#include "game/bots/BotTiersContainer.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"

namespace zr {

int BotTiersContainer::MaxTier() const {
    if (_maxTier >= 0) return _maxTier;
    const BotTier* highest = nullptr;
    for (const BotTier& tier : Tiers)
        if (!highest || tier.Number >= highest->Number) highest = &tier;
    // An empty table is outside the data contract; 0 keeps every lookup in range.
    _maxTier = highest ? highest->Number : 0;
    return _maxTier;
}

int BotTiersContainer::GetValidNumber(int number) const {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. Only
    // the range is enforced: in a table with numbers 0 and 2, a request for 5 becomes 2, but 1
    // stays 1 and matches no row.
    return std::clamp(number, 0, std::max(MaxTier(), 0));
}

const BotTier* BotTiersContainer::GetTierData(int number, BotTierType type) const {
    const int valid = GetValidNumber(number);
    for (const BotTier& tier : Tiers)
        if (tier.Number == valid && tier.Type == type) return &tier;
    return nullptr;
}

std::vector<const BotTier*> BotTiersContainer::GetTiersData(int number) const {
    const int valid = GetValidNumber(number);
    std::vector<const BotTier*> tiers;
    for (const BotTier& tier : Tiers)
        if (tier.Number == valid) tiers.push_back(&tier);
    return tiers;
}

void BotTiersContainer::Deserialize(const FieldReader& in) {
    for (const FieldReader& element : in.Array("Tiers")) Tiers.emplace_back().Deserialize(element);
    // Rows were appended, so the cached maximum is dropped and the next MaxTier scans again.
    _maxTier = INT_MIN;
}

}  // namespace zr
