/*
 * Passes one weapon and its present upgrade to each bar in the list, skipping unset ones; the
 * item's weapon info must not be null.
 */
#include "game/menus/ArsenalWeaponInfo.h"

#include "engine/assets/FieldReader.h"
#include "game/menus/ArsenalItemData.h"
#include "game/menus/ArsenalWeaponInfoChracteristic.h"

namespace zr {

void ArsenalWeaponInfo::Fill(const ArsenalItemData& item) {
    for (auto& bar : chracters)
        if (bar) bar->Fill(*item.weaponInfo, item.CurrentUpgrade());
}

void ArsenalWeaponInfo::Deserialize(const FieldReader& in) {
    in.RefArray("chracters", chracters);
}

}  // namespace zr
