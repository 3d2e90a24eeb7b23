/*
 * Rewrites weapon records of an older layout into the one InventoryItem::Deserialize reads, under
 * the same keys. ResaveDataIfNeed runs the whole pass once: it reads the older records, settles
 * which stay equipped, saves them, drops the old armour keys and sets a marker. Records that do
 * not read are left in place, and the marker is still set, so they are not tried again.
 */
#include "game/profile/InventoryVersionCompatibility.h"

#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/profile/internal/RecordFields.h"
#include "game/storage/DataStorage.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

constexpr std::string_view kItemKey = "I";
constexpr std::string_view kOldArmorKey = "AID";

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// One older record, or none (logged with its key) when it does not read.
std::optional<InventoryItem> ReadOlder(int index, const std::string& key, const std::string& text) {
    auto fields = internal::SplitFields(text);
    int id = 0, parts = 0, partsToOwn = 0;
    bool equipped = false;
    // The second field is not used. With a first tier of 1, an older record with id 3, 12 parts,
    // 10 to own and True becomes "3;12;True;1;True;".
    bool ok = fields.size() >= 5 && internal::ParseInt(fields[0], id) &&
              internal::ParseInt(fields[2], parts) && internal::ParseInt(fields[3], partsToOwn) &&
              internal::ParseBool(fields[4], equipped);
    // The id has to match the key's number, because the converted record is saved under its id and
    // could otherwise overwrite another weapon's.
    if (!ok || id != index) {
        Log::Error(Format(
            "[InventoryVersionCompatibility::ResaveFromWeaponWithoutTier] Could not convert {0} ('{1}'); "
            "it is left as it is",
            key, text));
        return std::nullopt;
    }
    InventoryItem item;
    item.id = id;
    item.currentPartsCount = parts;
    item.isEquipped = equipped;
    item.isHaveItem = parts >= partsToOwn;
    item.SetData();
    item.currentTierNumber = item.isHaveItem ? item.Data()->defaultTierNumber : 0;
    return item;
}

}  // namespace

void InventoryVersionCompatibility::ResaveDataIfNeed() {
    DataStorage& storage = DataStorage::Instance();
    // The two layouts share their keys, so only this marker tells a converted save from an older
    // one. A new player gets it too, after a pass that finds nothing.
    if (storage.HasKey(Version125Key)) return;
    // One flush: a crash leaves the older records with no marker, so the next start converts
    // them again, or everything converted, never a mix of the two forms.
    storage.SaveTogether([&] {
        ResaveFromWeaponWithoutTier();
        DeleteArmorKeys();
        storage.Save(Version125Key, 1);
    });
}

std::vector<InventoryItem> InventoryVersionCompatibility::ReadOlderRecords() {
    DataStorage& storage = DataStorage::Instance();
    std::vector<InventoryItem> items;
    const int count = WeaponData::Instance().WeaponCount();
    for (int i = 0; i < count; ++i) {
        std::string key = Format("{0}{1}", kItemKey, i);
        if (!storage.HasKey(key)) continue;
        if (auto item = ReadOlder(i, key, storage.GetString(key))) items.push_back(*item);
    }
    return items;
}

void InventoryVersionCompatibility::KeepOneEquippedPerSlot(std::vector<InventoryItem>& items) {
    // The first owned, equipped weapon of each slot stays equipped; no other record does.
    for (auto& item : items) {
        bool keeps = false;
        // A weapon with no slot loses its flag here; ConvertToSlotIndex would otherwise place it
        // in the primary position.
        if (item.isEquipped && item.isHaveItem && item.slot != GunSlot::None) {
            keeps = true;
            for (const auto& earlier : items) {
                // Only earlier items matter, and their flags are already settled. If 1, 4 and 6
                // are owned and equipped in one slot, 1 keeps its flag, and 4 and 6 lose theirs to
                // it.
                if (&earlier == &item) break;
                if (earlier.isEquipped && earlier.isHaveItem && earlier.slot == item.slot) keeps = false;
            }
        }
        item.isEquipped = keeps;
    }
}

void InventoryVersionCompatibility::ResaveFromWeaponWithoutTier() {
    std::vector<InventoryItem> items = ReadOlderRecords();
    KeepOneEquippedPerSlot(items);
    DataStorage& storage = DataStorage::Instance();
    for (const auto& item : items)
        storage.Save(Format("{0}{1}", kItemKey, item.id),
                     Format("{0};{1};{2};{3};{4};", item.id, item.currentPartsCount,
                            BoolText(item.isEquipped), item.currentTierNumber, BoolText(item.isHaveItem)));
}

void InventoryVersionCompatibility::DeleteArmorKeys() {
    DataStorage& storage = DataStorage::Instance();
    for (int i = 0; i < 3; ++i) storage.DeleteKey(Format("{0}{1}", kOldArmorKey, i));
}

}  // namespace zr
