// The arsenal's list of the current tab: owned weapons first, then by tier, then those that
// can be upgraded now, then by price (ties keep the catalogue's order). Each row is made from
// the row template and forwards its tap.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/menus/ArsenalItemData.h"

namespace zr {

class ArsenalItemUI;
class FieldReader;

class ArsenalItemTable : public Component {
public:
    Event<int> OnItemClicked;

    // Replaces the rows by one per weapon, in the list order.
    void FillItems(std::vector<const ArsenalItemData*> weapons);
    static void SortForList(std::vector<const ArsenalItemData*>& weapons);

    // The row of a weapon, or null.
    ArsenalItemUI* GetRow(int weaponId) const;
    // Only that weapon's row marked (selected or equipped).
    void MarkSelected(int weaponId);
    void MarkEquipped(int weaponId);
    const std::vector<Handle<ArsenalItemUI>>& rows() const { return _uiItems; }

    void Deserialize(const FieldReader& in);

private:
    void Clear();

    std::string template_;  // prefab path of one row ("template")
    std::vector<Handle<ArsenalItemUI>> _uiItems;
    std::vector<Subscription> _rowTaps;
};

}  // namespace zr
