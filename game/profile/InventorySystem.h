// The player's stored collection: one record per weapon owned or collecting parts, the two
// battle slots, and the armour and grenade-launcher counts. Every change is saved at once; a new
// player gets the start weapons and consumables; an older save is converted once on load.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/match/RewardItem.h"
#include "game/profile/InventoryItem.h"
#include "game/profile/InventoryVersionCompatibility.h"
#include "game/weapons/GunUpgradeParameters.h"
#include "game/weapons/WeaponEnums.h"

namespace zr {

class InventorySystem {
public:
    using ItemPtr = std::shared_ptr<InventoryItem>;

    static constexpr std::string_view ItemKey = "I";  // + weapon id; alone: start weapons given
    static constexpr std::string_view ArmorCountKey = "ArmorCountKey";
    static constexpr std::string_view MGLCountKey = "MGLCountKey";
    static constexpr int MaxShowingItemsCount = 99;  // cap of both counts when read or saved

    Event<int> WeaponDataUpdated;  // a record was created, became owned or received parts
    Event<> ConsumableUpdated;     // the grenade-launcher count changed
    Event<ItemPtr> WeaponEquipped;

    // Position 0 the primary slot, 1 the secondary; an entry may be empty.
    std::array<ItemPtr, 2> WeaponsForBattle;

    // The process's inventory, created and loaded on first access.
    static InventorySystem& Instance();

    InventorySystem() = default;
    InventorySystem(const InventorySystem&) = delete;
    InventorySystem& operator=(const InventorySystem&) = delete;

    // Converts an older save, gives the start weapons when missing, reads everything stored.
    void Load();

    bool IsHaveArmorItems() const { return _armorItemsCount > 0; }
    bool IsHaveMGLItems() const { return _mglItemsCount > 0; }
    int ArmorItemsCount() const { return Capped(_armorItemsCount); }
    int MGLItemsCount() const { return Capped(_mglItemsCount); }

    // Highest tier over all records, owned or not (0 without records).
    int MaxPurchasedWeaponTier() const { return GetMaxWeaponTier(_weapons); }
    int MaxEquippedWeaponTier() const { return GetMaxWeaponTier(WeaponsForBattle); }
    // Highest currentTierNumber of the items; empty entries are passed over (0 when none).
    static int GetMaxWeaponTier(std::span<const ItemPtr> items);

    // Weapon parts, weapons, armour and launcher items; other kinds are not inventory.
    void AddItem(ItemType type, int id, int count);
    void AddWeapon(int id);
    void AddWeaponParts(int id, int partsCount);
    void AddArmorItem(int count);
    void AddMGLItems(int count);

    void Equip(int id);
    void Equip(const ItemPtr& item);
    // Clears the equipped flag of the item in that slot's position (the entry stays).
    void TryUnEquip(GunSlot slot);

    // Neither checks nor spends coins; the arsenal does. A weapon already at its top tier (or,
    // for the full upgrade, not owned) is left alone with a warning.
    void UpgradeWeapon(int itemId);
    void UpgradeWeaponToMax(int itemId);

    bool IsHaveRecord(int id) const { return FindItem(id) != nullptr; }
    // The record (or null); true only when it is owned.
    bool TryGetItem(int weaponId, ItemPtr& item) const;
    // The battle-slot entry of that slot, or null.
    ItemPtr GetItemInSlot(GunSlot slot) const;
    // The tier record of the weapon's current tier when a record exists.
    bool TryGetCurrentUpgrade(int gunId, GunUpgradeParameters& upgrade) const;
    // Whether adding `needAddPartsCount` parts would pass what the weapon can still use; the
    // excess goes to `partsRemained`. An owned weapon at its top tier uses none.
    bool IsMaxWeaponPartsBecame(int itemId, int needAddPartsCount, int& partsRemained) const;

    // At a spawn the armour takes an item, in memory: the stored count keeps it until SpendArmor
    // (its first hit) or gives it back (UnEquipArmor, never hit).
    void EquipArmor();
    void UnEquipArmor();
    void SpendArmor();
    // One launcher shot; the caller spends only while IsHaveMGLItems holds.
    void SpendMGL();

    const std::vector<ItemPtr>& Weapons() const { return _weapons; }
    // After saves were taken back: every count and record as stored, in the records already held.
    void ReloadStored();
    static int ConvertToSlotIndex(GunSlot slot) { return slot == GunSlot::Secondary ? 1 : 0; }

private:
    static int Capped(int count) { return count < MaxShowingItemsCount ? count : MaxShowingItemsCount; }
    ItemPtr FindItem(int id) const;
    ItemPtr CreateItem(int id, bool isHaveItem) const;
    bool IsInCatalogue(int id, std::string_view operation) const;
    bool IsHaveStartWeapons() const;
    void SetStartWeapons();
    void LoadConsumables();
    void ReadConsumables();
    void SaveArmorCount() const;
    void LoadWeapons();
    ItemPtr LoadWeapon(int id);
    void PutIntoBattleSlot(const ItemPtr& item);
    void SaveWeapon(const InventoryItem& item) const;
    void SaveCount(std::string_view key, int count) const;

    int _armorItemsCount = 0;       // uncapped in memory
    int _armorWorn = 0;             // 1 while a match wears an item not yet hit (still stored)
    int _mglItemsCount = 0;         // uncapped in memory
    std::vector<ItemPtr> _weapons;  // ascending id as loaded, new records appended
    std::unique_ptr<InventoryVersionCompatibility> _versionCompatibility;
};

}  // namespace zr
