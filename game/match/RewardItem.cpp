/*
 * Converts reward kinds to and from their data-file names and fills a grant from a data record
 * through ReadItemType. The switch and the read table must spell each kind alike, or a written
 * name would not read back.
 */
#include "game/match/RewardItem.h"

#include "engine/assets/FieldReader.h"

namespace zr {

std::string_view ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Coins: return "Coins";
        case ItemType::WeaponPart: return "WeaponPart";
        case ItemType::Weapon: return "Weapon";
        case ItemType::Armor: return "Armor";
        case ItemType::MGL: return "MGL";
    }
    // Reached by a number outside the enum, which a cast can produce.
    return "Unknown";
}

bool ReadItemType(const FieldReader& fields, std::string_view field, ItemType& out) {
    return fields.ReadEnum(field, out,
                           {{"Coins", ItemType::Coins},
                            {"WeaponPart", ItemType::WeaponPart},
                            {"Weapon", ItemType::Weapon},
                            {"Armor", ItemType::Armor},
                            {"MGL", ItemType::MGL}});
}

void RewardItem::Deserialize(const FieldReader& fields) {
    ReadItemType(fields, "type", type);
    fields.Read("id", id);
    fields.Read("count", count);
}

}  // namespace zr
