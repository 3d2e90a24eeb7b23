// The weapon role of a bot tier. The numbers are stored in the tier table and in the maps'
// mission spawn points.
#pragma once

#include <optional>
#include <string_view>

namespace zr {

class FieldReader;

enum class BotTierType { AssaultOne = 0, AssaultTwo = 1, ShotgunOne = 2, SniperOne = 3 };

// "AssaultOne", ...; "Unknown" for a number outside the list.
std::string_view BotTierTypeName(BotTierType type);
// Reads a field written as a member name or as its number; a wrong value is logged.
bool ReadBotTierType(const FieldReader& in, std::string_view field, BotTierType& out);

}  // namespace zr
