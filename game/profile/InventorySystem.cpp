/*
 * Holds the weapon records and the two consumable counts in memory and writes them to DataStorage
 * as they change. Instance() builds the object on first use, and Load then converts old data,
 * reads the counts, reads the records and checks the start weapons, in that order. A record is one
 * shared object seen from the list, the battle slots and any caller holding it, so a change made
 * through one shows in the others. Stored text enters through LoadWeapon, which repairs
 * out-of-range values before a record joins the list. Events are raised after the save, so
 * listeners find memory and storage in agreement.
 */
#include "game/profile/InventorySystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/match/zr_GameData.h"
#include "game/storage/DataStorage.h"
#include "game/storage/MathExtensions.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

// The holder is allocated once and not deleted, so it outlives static destruction and the
// registered callbacks can still reach it. Registering inside the initialiser keeps each callback
// to a single registration.
std::unique_ptr<InventorySystem>& Slot() {
    static std::unique_ptr<InventorySystem>* slot = [] {
        auto* s = new std::unique_ptr<InventorySystem>();
        StaticState::Register([] { Slot().reset(); });
        DataStorage::RegisterReload([] {
            // With no inventory yet there is nothing to refresh: the next Instance() reads storage
            // anyway.
            if (Slot()) Slot()->ReloadStored();
        });
        return s;
    }();
    return *slot;
}

// Weapon 7 is stored under "I7"; the bare "I" stays free as the marker that start weapons were
// given.
std::string RecordKey(int id) {
    return Format("{0}{1}", InventorySystem::ItemKey, id);
}

// A stored tier the weapon cannot have is brought into its range (owned weapons start at their
// first tier; an unowned record may sit below it, as the old-format conversion leaves it at 0).
// True when the tier changed.
bool ClampTier(InventoryItem& item, const std::string& key) {
    const zr_GunInfo& weapon = *item.Data();
    // With a first tier of 1 and a top tier of 4, a stored 0 becomes 1 when owned but stays 0 when
    // not, and a stored 9 becomes 4 in both cases.
    int lowest = item.isHaveItem ? weapon.defaultTierNumber
                                 : std::min(item.currentTierNumber, weapon.defaultTierNumber);
    int tier = std::clamp(item.currentTierNumber, lowest, weapon.MaxTierNumber());
    if (tier == item.currentTierNumber) return false;
    // Logged before the assignment, while the record still holds the old tier.
    Log::Warning(Format("[InventorySystem::LoadWeapons] {0}: tier {1} is outside {2}..{3} of {4}; using {5}",
                        key, item.currentTierNumber, lowest, weapon.MaxTierNumber(), weapon.Name, tier));
    item.currentTierNumber = tier;
    return true;
}

// Parts run from minus the parts of every upgrade (a top-tier purchase spends them all at once)
// up to what the weapon can still use. True when the count changed.
bool ClampParts(InventoryItem& item, const std::string& key) {
    int allUpgrades = 0;
    for (const GunUpgradeParameters& upgrade : item.Data()->upgrades)
        allUpgrades = MathExtensions::SaturatingAdd(allUpgrades, std::max(upgrade.partsForUpgradeCount, 0));
    // Upgrades costing 10, 20 and 30 parts give a floor of -60. With a maximum of 50, a stored 70
    // becomes 50 and a stored -80 becomes -60.
    const int parts =
        DataStorage::ClampCounter(item.currentPartsCount, -allUpgrades, item.maxPartsCount, key + " parts");
    if (parts == item.currentPartsCount) return false;
    item.AddPart(parts - item.currentPartsCount);
    return true;
}

}  // namespace

InventorySystem& InventorySystem::Instance() {
    auto& slot = Slot();
    if (!slot) {
        // The slot is filled before Load runs, so code reached from Load that asks for Instance()
        // gets this object instead of starting a second load.
        slot = std::make_unique<InventorySystem>();
        slot->Load();
    }
    return *slot;
}

// ---- Loading ----

void InventorySystem::Load() {
    _versionCompatibility = std::make_unique<InventoryVersionCompatibility>();
    _versionCompatibility->ResaveDataIfNeed();
    LoadConsumables();
    // Stored records are read before the start weapons are checked, so giving a missing start
    // weapon again keeps the tiers and parts of the ones still stored.
    LoadWeapons();
    // The marker is saved after the weapons, so a start cut off in between gives them again. Only
    // the presence of the key is tested.
    if (!IsHaveStartWeapons()) {
        SetStartWeapons();
        DataStorage::Instance().Save(ItemKey, std::string());
    }
}

bool InventorySystem::IsHaveStartWeapons() const {
    if (!DataStorage::Instance().HasKey(ItemKey)) return false;
    const WeaponData& catalogue = WeaponData::Instance();
    // Start ids outside the catalogue are passed over: AddWeapon refuses them, so counting them as
    // missing would repeat the grant on every load.
    for (int id : zr_GameData::Instance()->StartWeapons)
        if (catalogue.IsValidId(id) && !IsHaveRecord(id)) return false;
    return true;
}

// A start weapon still on record keeps its parts and any higher tier, as AddWeapon only marks it
// owned. Weapons are equipped in list order, so of two sharing a slot the later one stays
// equipped.
void InventorySystem::SetStartWeapons() {
    for (int id : zr_GameData::Instance()->StartWeapons) {
        AddWeapon(id);
        if (IsHaveRecord(id)) Equip(id);
    }
}

// The starting counts are written only when the key is absent; a player who has spent down to 0 is
// not topped up again.
void InventorySystem::LoadConsumables() {
    DataStorage& storage = DataStorage::Instance();
    const zr_GameData& data = *zr_GameData::Instance();
    if (!storage.HasKey(ArmorCountKey)) storage.Save(ArmorCountKey, data.StartArmorItemsCount);
    if (!storage.HasKey(MGLCountKey)) storage.Save(MGLCountKey, data.StartMGLItemsCount);
    ReadConsumables();
}

// With 5 armour items stored and one worn, memory gets 4, and SaveArmorCount adds the worn one
// back to write 5.
void InventorySystem::ReadConsumables() {
    DataStorage& storage = DataStorage::Instance();
    // The worn armour item is still in the stored count until it is spent.
    _armorItemsCount = storage.GetCounter(ArmorCountKey, 0, 0, MaxShowingItemsCount) - _armorWorn;
    _mglItemsCount = storage.GetCounter(MGLCountKey, 0, 0, MaxShowingItemsCount);
}

void InventorySystem::ReloadStored() {
    ReadConsumables();
    std::vector<ItemPtr> kept;
    const int count = WeaponData::Instance().WeaponCount();
    for (int id = 0; id < count; ++id) {
        // LoadWeapon may itself write to storage here, when it has to repair a value.
        const ItemPtr stored = LoadWeapon(id);
        const ItemPtr held = FindItem(id);
        // The records handed out stay the ones the menus hold; they take the stored values.
        if (stored && held) *held = *stored;
        // A held record with no stored counterpart is left out of the new list, though a caller
        // may still hold its pointer.
        if (stored) kept.push_back(held ? held : stored);
    }
    _weapons = std::move(kept);
    // Emptied before refilling; otherwise PutIntoBattleSlot would take the old entries for rivals,
    // unequip them and save that.
    WeaponsForBattle = {};
    for (const ItemPtr& item : _weapons)
        if (item->isEquipped) PutIntoBattleSlot(item);
    // Raised only once the list and the slots are both rebuilt, so a handler that looks up another
    // weapon sees its reloaded state.
    for (const ItemPtr& item : _weapons) WeaponDataUpdated.Raise(item->id);
    ConsumableUpdated.Raise();
}

// Walks catalogue ids, not stored keys, so a record with an id past the catalogue's end is neither
// loaded nor touched.
void InventorySystem::LoadWeapons() {
    _weapons.clear();
    const int count = WeaponData::Instance().WeaponCount();
    for (int id = 0; id < count; ++id) {
        ItemPtr item = LoadWeapon(id);
        if (!item) continue;
        _weapons.push_back(item);
        if (item->isEquipped) PutIntoBattleSlot(item);
    }
}

// Ids load in ascending order: if 2 and 5 are both flagged for the primary slot, 2 goes in first,
// then 5 replaces it and 2 is saved as unequipped.
void InventorySystem::PutIntoBattleSlot(const ItemPtr& item) {
    ItemPtr& entry = WeaponsForBattle[static_cast<std::size_t>(ConvertToSlotIndex(item->slot))];
    // Two stored records equipped in one slot: the later one wins and the earlier one is
    // unequipped for good, so no stale flag outlives the next equip.
    if (entry && entry != item) {
        Log::Warning(
            Format("[InventorySystem::LoadWeapons] Weapons {0} and {1} were both equipped in one slot; "
                   "keeping {1}",
                   entry->id, item->id));
        entry->isEquipped = false;
        SaveWeapon(*entry);
    }
    entry = item;
}

// Null means there is no usable record: the key is absent, the text does not parse, or it holds
// another weapon. A bad record is logged but not deleted here.
InventorySystem::ItemPtr InventorySystem::LoadWeapon(int id) {
    DataStorage& storage = DataStorage::Instance();
    std::string key = RecordKey(id);
    if (!storage.HasKey(key)) return nullptr;
    std::string text = storage.GetString(key);
    std::string whyNot;
    auto item = InventoryItem::Deserialize(text, &whyNot);
    // SaveWeapon builds its key from the record's own id, so a record accepted under the wrong key
    // would later overwrite the other weapon's entry.
    if (item && item->id != id) whyNot = Format("it holds weapon {0}", item->id);
    if (!item || item->id != id) {
        Log::Error(Format("[InventorySystem::LoadWeapons] Skipped the stored record {0} ('{1}'): {2}", key,
                          text, whyNot));
        return nullptr;
    }
    // The order matters: the tier is corrected before SetOwnershipStatus runs on the record, and
    // ClampParts reads the maximum only after that.
    bool clamped = ClampTier(*item, key);
    item->SetOwnershipStatus();
    // ClampParts stands first in the condition so that it runs even when the tier was already
    // changed; swapped, short-circuiting would skip it.
    clamped = ClampParts(*item, key) || clamped;
    // Stored back, so the next start finds a sound record and says nothing.
    if (clamped) SaveWeapon(*item);
    return std::make_shared<InventoryItem>(*item);
}

// ---- Weapons ----

InventorySystem::ItemPtr InventorySystem::FindItem(int id) const {
    // Ids are unique in the list because the adding methods search here before they append.
    for (const auto& item : _weapons)
        if (item->id == id) return item;
    return nullptr;
}

// The id must be set before SetData, and SetData called before Data() is read. The caller checks
// the id, appends the record and saves it.
InventorySystem::ItemPtr InventorySystem::CreateItem(int id, bool isHaveItem) const {
    auto item = std::make_shared<InventoryItem>();
    item->id = id;
    item->isHaveItem = isHaveItem;
    item->SetData();
    item->currentTierNumber = item->Data()->defaultTierNumber;
    return item;
}

bool InventorySystem::IsInCatalogue(int id, std::string_view operation) const {
    if (WeaponData::Instance().IsValidId(id)) return true;
    Log::Warning(
        Format("[InventorySystem::{0}] Weapon {1} is not in the catalogue; nothing changes", operation, id));
    return false;
}

// A weapon ignores the count, since it is either owned or not.
void InventorySystem::AddItem(ItemType type, int id, int count) {
    switch (type) {
        case ItemType::WeaponPart:
            AddWeaponParts(id, count);
            break;
        case ItemType::Weapon:
            AddWeapon(id);
            break;
        case ItemType::Armor:
            AddArmorItem(count);
            break;
        case ItemType::MGL:
            AddMGLItems(count);
            break;
        default:
            break;
    }
}

void InventorySystem::AddWeapon(int id) {
    if (!IsInCatalogue(id, "AddWeapon")) return;
    ItemPtr item = FindItem(id);
    if (item) {
        item->isHaveItem = true;
        // An owned weapon is never below its first tier (a converted parts record sits at 0).
        item->currentTierNumber = std::max(item->currentTierNumber, item->Data()->defaultTierNumber);
    } else {
        item = CreateItem(id, true);
        _weapons.push_back(item);
    }
    item->SetOwnershipStatus();
    SaveWeapon(*item);
    WeaponDataUpdated.Raise(id);
}

// Parts for a weapon without a record create an unowned one at its first tier. There is no cap in
// this method: IsMaxWeaponPartsBecame works out an excess beforehand, and ClampParts enforces the
// range on loading.
void InventorySystem::AddWeaponParts(int id, int partsCount) {
    if (!IsInCatalogue(id, "AddWeaponParts")) return;
    ItemPtr item = FindItem(id);
    if (!item) {
        item = CreateItem(id, false);
        _weapons.push_back(item);
    }
    item->AddPart(partsCount);
    SaveWeapon(*item);
    WeaponDataUpdated.Raise(id);
}

bool InventorySystem::IsMaxWeaponPartsBecame(int itemId, int needAddPartsCount, int& partsRemained) const {
    partsRemained = 0;
    ItemPtr item = FindItem(itemId);
    if (!item) return false;
    // At the top tier nothing can use a part, whatever the count a top-tier purchase left.
    if (item->isHaveItem && item->isMaxUpgrade) {
        partsRemained = std::max(needAddPartsCount, 0);
        return partsRemained > 0;
    }
    // Holding 45 of at most 50, adding 10 gives 55, so 5 remain and the result is true; adding 5
    // reaches exactly 50 and is false.
    int total = needAddPartsCount + item->currentPartsCount;
    if (total <= item->maxPartsCount) return false;
    partsRemained = total - item->maxPartsCount;
    return true;
}

void InventorySystem::Equip(int id) {
    ItemPtr item = FindItem(id);
    if (!item) {
        Log::Warning(Format("[InventorySystem::Equip] No record of weapon {0}; nothing is equipped", id));
        return;
    }
    Equip(item);
}

void InventorySystem::Equip(const ItemPtr& item) {
    if (!item) return;
    // Must come before the slot is overwritten, or the outgoing record would keep its stored flag.
    // Equipping the same weapon again clears the flag and then sets it back.
    TryUnEquip(item->slot);
    WeaponsForBattle[static_cast<std::size_t>(ConvertToSlotIndex(item->slot))] = item;
    item->isEquipped = true;
    SaveWeapon(*item);
    WeaponEquipped.Raise(item);
}

void InventorySystem::TryUnEquip(GunSlot slot) {
    const ItemPtr& current = WeaponsForBattle[static_cast<std::size_t>(ConvertToSlotIndex(slot))];
    if (!current) return;
    current->isEquipped = false;
    SaveWeapon(*current);
}

void InventorySystem::UpgradeWeapon(int itemId) {
    ItemPtr item = FindItem(itemId);
    // With three upgrades, offsets 0 and 1 may rise and 2 is refused. The size is cast before
    // subtracting, so an empty list gives -1 and is refused instead of wrapping round.
    if (!item || item->TierOffset() >= static_cast<int>(item->Data()->upgrades.size()) - 1) {
        Log::Warning(
            Format("[InventorySystem::UpgradeWeapon] Weapon {0} has no record or no higher tier", itemId));
        return;
    }
    item->Upgrade();
    SaveWeapon(*item);
}

void InventorySystem::UpgradeWeaponToMax(int itemId) {
    ItemPtr item = FindItem(itemId);
    if (!item || !item->isHaveItem) {
        Log::Warning(Format("[InventorySystem::UpgradeWeaponToMax] Weapon {0} is not owned", itemId));
        return;
    }
    // Refreshes the status first because the loop relies on isMaxUpgrade. The loop ends only when
    // Upgrade sets that flag, and a single save follows it.
    item->SetOwnershipStatus();
    while (!item->isMaxUpgrade) item->Upgrade();
    SaveWeapon(*item);
}

bool InventorySystem::TryGetItem(int weaponId, ItemPtr& item) const {
    item = FindItem(weaponId);
    return item && item->isHaveItem;
}

InventorySystem::ItemPtr InventorySystem::GetItemInSlot(GunSlot slot) const {
    for (const auto& item : WeaponsForBattle)
        if (item && item->slot == slot) return item;
    return nullptr;
}

bool InventorySystem::TryGetCurrentUpgrade(int gunId, GunUpgradeParameters& upgrade) const {
    ItemPtr item = FindItem(gunId);
    if (!item) return false;
    upgrade = item->Data()->GetUpgrade(item->currentTierNumber);
    return true;
}

int InventorySystem::GetMaxWeaponTier(std::span<const ItemPtr> items) {
    int best = 0;
    bool any = false;
    for (const auto& item : items) {
        if (!item) continue;
        // The first item replaces the starting 0 whatever its tier, so the 0 is returned as a
        // default only when there are no items.
        best = any ? std::max(best, item->currentTierNumber) : item->currentTierNumber;
        any = true;
    }
    return best;
}

void InventorySystem::SaveWeapon(const InventoryItem& item) const {
    DataStorage::Instance().Save(RecordKey(item.id), item.Serialize());
}

// ---- Consumables ----

void InventorySystem::SaveCount(std::string_view key, int count) const {
    // The cap applies to the written value alone: 120 in memory is stored as 99.
    DataStorage::Instance().Save(key, Capped(count));
}

void InventorySystem::SaveArmorCount() const {
    SaveCount(ArmorCountKey, MathExtensions::SaturatingAdd(Capped(_armorItemsCount), _armorWorn));
}

void InventorySystem::AddArmorItem(int count) {
    // The count is capped before the addition, so 120 plus 5 becomes 104, not 125, and the surplus
    // over 99 does not pile up.
    _armorItemsCount = MathExtensions::SaturatingAdd(Capped(_armorItemsCount), count);
    SaveArmorCount();
}

void InventorySystem::AddMGLItems(int count) {
    _mglItemsCount = MathExtensions::SaturatingAdd(Capped(_mglItemsCount), count);
    SaveCount(MGLCountKey, _mglItemsCount);
    ConsumableUpdated.Raise();
}

// A match takes the item in memory only: a match cut off (the game killed) before the armour
// was hit leaves it in the stored inventory.
void InventorySystem::EquipArmor() {
    // From 5 items, memory drops to 4 with one worn while 5 stays stored. UnEquipArmor returns
    // memory to 5; SpendArmor leaves 4 and stores 4. The caller makes sure an item is there first.
    _armorItemsCount = ArmorItemsCount() - 1;
    _armorWorn = 1;
    SaveArmorCount();
}

void InventorySystem::UnEquipArmor() {
    _armorItemsCount = ArmorItemsCount() + 1;
    _armorWorn = 0;
    SaveArmorCount();
}

void InventorySystem::SpendArmor() {
    // Later hits in the same life find nothing worn and change nothing. The count in memory was
    // already lowered by EquipArmor.
    if (_armorWorn == 0) return;
    _armorWorn = 0;
    SaveArmorCount();
}

void InventorySystem::SpendMGL() {
    // Counts down from the capped value, so a shot fired with 120 in memory leaves 98 and the
    // shown number drops at once.
    _mglItemsCount = MGLItemsCount() - 1;
    SaveCount(MGLCountKey, _mglItemsCount);
    ConsumableUpdated.Raise();
}

}  // namespace zr
