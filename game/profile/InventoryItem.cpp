/*
 * Holds one weapon's stored state and derives from it what the next upgrade costs and whether it
 * is possible. SetData has to bind the catalogue record first, since SetOwnershipStatus does
 * nothing without it. Deserialize binds the record but leaves the derived figures at their
 * defaults, while Upgrade and AddPart recompute them after each change.
 */
#include "game/profile/InventoryItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/profile/internal/RecordFields.h"
#include "game/storage/MathExtensions.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {
const char* BoolText(bool value) {
    return value ? "True" : "False";
}
}  // namespace

void InventoryItem::SetData() {
    _data = &WeaponData::Instance().GetWeapon(id);
    slot = _data->slot;
    type = _data->Type;
}

int InventoryItem::TierOffset() const {
    return _data ? currentTierNumber - _data->defaultTierNumber : 0;
}

void InventoryItem::SetOwnershipStatus() {
    if (!_data) return;
    const auto& upgrades = _data->upgrades;
    const int count = static_cast<int>(upgrades.size());
    const int k = TierOffset();

    // A tier below the first (an unowned record converted from the old format) counts every tier.
    maxPartsCount = 0;
    // Sums the steps above the current tier: with part costs 0, 10, 20, 30 and offset 1, that is
    // 20 + 30 = 50.
    for (int i = std::max(k + 1, 0); i < count; ++i)
        maxPartsCount += upgrades[static_cast<std::size_t>(i)].partsForUpgradeCount;

    if (!isHaveItem) {
        // Entry 1 is the first step above the starting tier, used here whatever tier the record
        // holds.
        partsToNextUpgradeCount = count > 1 ? upgrades[1].partsForUpgradeCount : 0;
        priceToNextUpgrade = 0;
        isCanUpgrade = false;
        return;
    }
    // With four entries, offset 3 is the top. Below it k + 1 is still a valid index.
    isMaxUpgrade = k >= count - 1;
    if (isMaxUpgrade) {
        isCanUpgrade = false;  // the next-upgrade figures keep their last values
        return;
    }
    const auto& next = upgrades[static_cast<std::size_t>(std::max(k + 1, 0))];
    partsToNextUpgradeCount = next.partsForUpgradeCount;
    priceToNextUpgrade = next.priceForUpgrade;
    // Parts above the remaining total also block the upgrade: if the next step needs 20 and 50
    // remain in all, 20 to 50 parts allow it and 51 do not.
    isCanUpgrade = currentPartsCount >= partsToNextUpgradeCount && currentPartsCount <= maxPartsCount;
}

std::string InventoryItem::Serialize() const {
    return Format("{0};{1};{2};{3};{4}", id, currentPartsCount, BoolText(isEquipped), currentTierNumber,
                  BoolText(isHaveItem));
}

std::optional<InventoryItem> InventoryItem::Deserialize(std::string_view data, std::string* whyNot) {
    auto fail = [whyNot](std::string reason) -> std::optional<InventoryItem> {
        if (whyNot) *whyNot = std::move(reason);
        return std::nullopt;
    };
    auto fields = internal::SplitFields(data);
    if (fields.size() < 5) return fail(Format("{0} fields where 5 are needed", fields.size()));
    InventoryItem item;
    if (!internal::ParseInt(fields[0], item.id)) return fail("the id is not a number");
    if (!internal::ParseInt(fields[1], item.currentPartsCount))
        return fail("the parts count is not a number");
    if (!internal::ParseBool(fields[2], item.isEquipped))
        return fail("the equipped flag is not True or False");
    if (!internal::ParseInt(fields[3], item.currentTierNumber)) return fail("the tier is not a number");
    if (!internal::ParseBool(fields[4], item.isHaveItem)) return fail("the owned flag is not True or False");
    // Checked before SetData, which needs an id from the catalogue.
    if (!WeaponData::Instance().IsValidId(item.id))
        return fail(Format("weapon {0} is not in the catalogue", item.id));
    item.SetData();
    return item;
}

void InventoryItem::Upgrade() {
    currentTierNumber += 1;
    // Spends the step's cost before SetOwnershipStatus replaces it with the following step's.
    // Nothing here checks isCanUpgrade, so 5 parts against a cost of 20 leave -15.
    currentPartsCount = MathExtensions::SaturatingAdd(currentPartsCount, -partsToNextUpgradeCount);
    SetOwnershipStatus();
}

void InventoryItem::AddPart(int part) {
    currentPartsCount = MathExtensions::SaturatingAdd(currentPartsCount, part);
    SetOwnershipStatus();
}

}  // namespace zr
