// One grant to the player: a kind, a weapon id (for weapon kinds, else 0) and a count. The game
// data lists them (daily rewards); the reward path applies them to the profile.
#pragma once

#include <string_view>

namespace zr {

class FieldReader;

enum class ItemType { Coins = 0, WeaponPart = 1, Weapon = 2, Armor = 3, MGL = 4 };

// "Coins", "WeaponPart", ... (also the localisation keys of the kinds).
std::string_view ItemTypeName(ItemType type);
// A kind written by name or number in a data file.
bool ReadItemType(const FieldReader& fields, std::string_view field, ItemType& out);

struct RewardItem {
    ItemType type = ItemType::Coins;
    int id = 0;
    int count = 0;

    // Fields "type" (name or number), "id", "count".
    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
