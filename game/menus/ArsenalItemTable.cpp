/*
 * Builds the arsenal rows for a set of weapons and relays their taps. FillItems clears the old
 * rows, sorts, then makes and fills a row per weapon, whose tap comes out as OnItemClicked with
 * the weapon's id. Selected and equipped marks are applied to existing rows only, so they have to
 * be set again after each fill.
 */
#include "game/menus/ArsenalItemTable.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "game/menus/ArsenalItemUI.h"

namespace zr {

void ArsenalItemTable::SortForList(std::vector<const ArsenalItemData*>& weapons) {
    // The first key that differs decides: an owned weapon priced 5000 precedes an unowned one
    // priced 100. Full ties return false, as a strict ordering must, and the stable sort keeps
    // their order.
    std::stable_sort(weapons.begin(), weapons.end(), [](const ArsenalItemData* a, const ArsenalItemData* b) {
        if (a->isHaveItem != b->isHaveItem) return a->isHaveItem;
        if (a->Tier() != b->Tier()) return a->Tier() < b->Tier();
        if (a->CanUpgradeNow() != b->CanUpgradeNow()) return a->CanUpgradeNow();
        return a->weaponInfo->Price() < b->weaponInfo->Price();
    });
}

void ArsenalItemTable::Clear() {
    _rowTaps.clear();
    _uiItems.clear();
    for (Transform* child : transform().children()) Object::Destroy(&child->gameObject());
}

void ArsenalItemTable::FillItems(std::vector<const ArsenalItemData*> weapons) {
    Clear();
    SortForList(weapons);
    for (const ArsenalItemData* data : weapons) {
        GameObject* object = Resources::Instantiate(template_, &transform());
        auto* row = object ? object->GetComponent<ArsenalItemUI>() : nullptr;
        if (!row) continue;
        object->SetName("item " + data->weaponInfo->Name);
        row->Fill(*data);
        _rowTaps.push_back(row->OnWeaponClicked.Scoped([this](int id) { OnItemClicked.Raise(id); }));
        _uiItems.emplace_back(row);
    }
}

ArsenalItemUI* ArsenalItemTable::GetRow(int weaponId) const {
    for (const auto& row : _uiItems)
        if (row && row->weaponId() == weaponId) return row.Get();
    return nullptr;
}

// An id that has no row clears the mark from all rows.
void ArsenalItemTable::MarkSelected(int weaponId) {
    for (auto& row : _uiItems)
        if (row) row->SetSelected(row->weaponId() == weaponId);
}

void ArsenalItemTable::MarkEquipped(int weaponId) {
    for (auto& row : _uiItems)
        if (row) row->SetEquipped(row->weaponId() == weaponId);
}

void ArsenalItemTable::Deserialize(const FieldReader& in) {
    in.Read("template", template_);
}

}  // namespace zr
