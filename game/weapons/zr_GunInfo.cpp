/*
 * Fills a weapon record from its data fields and finds the upgrade record that belongs to a tier
 * number. The tiers keep the order of the data, because GetUpgrade turns a tier number into a
 * position in that list.
 */
#include "game/weapons/zr_GunInfo.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"

namespace zr {

const GunUpgradeParameters& zr_GunInfo::GetUpgrade(int tierNumber) const {
    // Static, so the returned reference stays valid after the call.
    static const GunUpgradeParameters none{};
    if (upgrades.empty()) return none;
    // With defaultTierNumber 3 and four upgrades the tiers are 3 to 6: tier 5 gives index 2, tier
    // 1 gives 0 and tier 9 gives 3.
    int index = std::clamp(tierNumber - defaultTierNumber, 0, static_cast<int>(upgrades.size()) - 1);
    return upgrades[static_cast<std::size_t>(index)];
}

void zr_GunInfo::Deserialize(const FieldReader& fields) {
    if (auto recoil = fields.Object("RecoilEffectData")) RecoilEffectData.Deserialize(*recoil);
    fields.Read("BulletsPerShot", BulletsPerShot);
    fields.Read("id", id);
    fields.Read("Name", Name);
    fields.Read("DisplayName", DisplayName);
    ReadGunType(fields, "Type", Type);
    ReadGunSlot(fields, "slot", slot);
    fields.Read("defaultTierNumber", defaultTierNumber);
    if (fields.Has("upgrades")) {
        // Reading a record again replaces its tiers instead of appending to them. References from
        // an earlier GetUpgrade do not survive this.
        upgrades.clear();
        for (const FieldReader& tier : fields.Array("upgrades")) upgrades.emplace_back().Deserialize(tier);
    }
    fields.Read("FireRate", FireRate);
    fields.Read("Range", Range);
    fields.Read("Weight", Weight);
    fields.Read("pricePerPart", pricePerPart);
    fields.Read("distanceDamageReduceCoef", distanceDamageReduceCoef);
    fields.Read("numberOfClips", numberOfClips);
    fields.Read("maxNumberOfClips", maxNumberOfClips);
    fields.Read("WaitToFireTime", WaitToFireTime);
    fields.Read("ViewRange", ViewRange);
    fields.Read("shopPosition", shopPosition);
    fields.Read("shopRotation", shopRotation);
    fields.Read("shopScale", shopScale);
    fields.Read("mainMenuPosition", mainMenuPosition);
    fields.Read("mainMenuRotation", mainMenuRotation);
    fields.Read("mainMenuScale", mainMenuScale);
    fields.Read("pickUpTemplate", pickUpTemplate);
    fields.Read("GunIcon", GunIcon);
}

}  // namespace zr
