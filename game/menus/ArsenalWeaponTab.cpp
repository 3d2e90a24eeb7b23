/*
 * Relays a button tap as an event carrying the tab's slot. The tap itself changes no highlight:
 * the listener answers through SetSelected, which shows one part and hides the other.
 */
#include "game/menus/ArsenalWeaponTab.h"

#include "engine/assets/FieldReader.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void ArsenalWeaponTab::Awake() {
    _tap = BindClick(_button, [this] { OnTabClicked.Raise(tabType); });
}

void ArsenalWeaponTab::SetSelected(bool selected) {
    SetShown(selectedPart, selected);
    SetShown(notSelectedPart, !selected);
}

void ArsenalWeaponTab::Deserialize(const FieldReader& in) {
    in.ReadEnum("tabType", tabType, {{"Primary", GunSlot::Primary}, {"Secondary", GunSlot::Secondary}});
    in.Ref("selectedPart", selectedPart);
    in.Ref("notSelectedPart", notSelectedPart);
    in.Ref("_button", _button);
}

}  // namespace zr
