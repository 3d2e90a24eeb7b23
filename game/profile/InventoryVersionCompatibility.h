// Converts, once, weapon records of the older stored form (no tier) into the current one and
// drops the old armour keys. The key "Version125Key" marks the conversion as done.
#pragma once

#include <string_view>
#include <vector>

#include "game/profile/InventoryItem.h"

namespace zr {

class InventoryVersionCompatibility {
public:
    static constexpr std::string_view Version125Key = "Version125Key";

    // Does nothing once the marker is stored. Written in one flush with the marker.
    void ResaveDataIfNeed();

    // Older record "id;-;parts;partsToOwn;equipped": owned when parts reach partsToOwn, at the
    // weapon's first tier (tier 0 when not owned); one equipped weapon per slot is kept.
    void ResaveFromWeaponWithoutTier();
    void DeleteArmorKeys();

private:
    std::vector<InventoryItem> ReadOlderRecords();
    static void KeepOneEquippedPerSlot(std::vector<InventoryItem>& items);
};

}  // namespace zr
