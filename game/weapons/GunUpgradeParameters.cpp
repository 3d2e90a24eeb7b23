/*
 * Fills one upgrade tier from its asset entry. The keys are spelled exactly like the members, so
 * renaming one here means changing the assets as well.
 */
#include "game/weapons/GunUpgradeParameters.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void GunUpgradeParameters::Deserialize(const FieldReader& fields) {
    fields.Read("Damage", Damage);
    fields.Read("ReloadTime", ReloadTime);
    fields.Read("Accuracy", Accuracy);
    fields.Read("headDamageCoef", headDamageCoef);
    fields.Read("bulletsPerClip", bulletsPerClip);
    fields.Read("partsForUpgradeCount", partsForUpgradeCount);
    fields.Read("priceForUpgrade", priceForUpgrade);
}

}  // namespace zr
