// One weapon of the player's inventory: its tier, the parts collected towards the next upgrade,
// whether it is owned and equipped, and what the next upgrade needs. Stored as the record
// "id;parts;equipped;tier;owned" (see Serialize).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/weapons/WeaponEnums.h"

namespace zr {

struct zr_GunInfo;

class InventoryItem {
public:
    int id = 0;
    GunSlot slot = GunSlot::None;        // from the weapon record
    GunType type = GunType::Machinegun;  // from the weapon record
    int currentTierNumber = 0;           // absolute tier number
    int currentPartsCount = 0;           // may be negative after UpgradeWeaponToMax
    int partsToNextUpgradeCount = 0;
    int priceToNextUpgrade = 0;
    bool isEquipped = false;
    bool isCanUpgrade = false;
    bool isMaxUpgrade = false;
    bool isHaveItem = false;  // false for a record that only collects parts
    int maxPartsCount = 0;    // parts still needed from this tier to the top

    // Binds the weapon record of `id` and copies its slot and type. `id` must be in the catalogue.
    void SetData();
    const zr_GunInfo* Data() const { return _data; }

    // Recomputes the derived fields from tier, parts and ownership.
    void SetOwnershipStatus();

    // "{id};{parts};{equipped};{tier};{owned}" with booleans as True/False.
    std::string Serialize() const;
    // The stored form; anything after the fifth field is ignored. None, with the reason in
    // `whyNot`, when a field is missing or not a number or boolean, or the id is not in the
    // catalogue. Binds the weapon record.
    static std::optional<InventoryItem> Deserialize(std::string_view data, std::string* whyNot = nullptr);

    // One upgrade step (tier + 1, the step's parts spent), without saving.
    void Upgrade();
    // Adds parts and recomputes, without saving.
    void AddPart(int part);
    bool IsMaxParts() const { return currentPartsCount >= maxPartsCount; }

    // Tier offset from the weapon's first tier.
    int TierOffset() const;

private:
    const zr_GunInfo* _data = nullptr;  // the catalogue owns it
};

}  // namespace zr
