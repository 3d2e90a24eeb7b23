/*
 * Turns one weapon characteristic into a label text and a fill fraction, chosen by the bar's own
 * type. Fill picks the pair and Show writes both widgets. The fraction is the value over a fixed
 * scale and is not clamped here, so a range of 1200 is passed on as 1.2.
 */
#include "game/menus/ArsenalWeaponInfoChracteristic.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "game/storage/MathExtensions.h"
#include "game/ui/UiHelpers.h"
#include "game/weapons/zr_GunInfo.h"

namespace zr {

int ArsenalWeaponInfoChracteristic::ShotsPerMinute(float fireRate) {
    // A zero or negative interval gives 0 instead of a division by zero; an interval of 0.11 s
    // gives 60 / 0.11 = 545.45, so 545.
    if (fireRate <= 0) return 0;
    return MathExtensions::RoundToFive(static_cast<int>(std::nearbyint(SecondsDel / fireRate)));
}

void ArsenalWeaponInfoChracteristic::Fill(const zr_GunInfo& weapon, const GunUpgradeParameters& upgrade) {
    switch (type) {
        case ChareType::Damage:
            return Show(std::to_string(upgrade.Damage), static_cast<float>(upgrade.Damage) / DamageDel);
        case ChareType::Distance:
            return Show(std::to_string(weapon.Range), static_cast<float>(weapon.Range) / DistanceDel);
        case ChareType::Ammo:
            // The text pairs one magazine with all of them, but the fill counts one magazine
            // alone: 30 rounds and 3 clips give "30/90" and 0.3.
            return Show(Format("{0}/{1}", upgrade.bulletsPerClip, upgrade.bulletsPerClip * weapon.numberOfClips),
                        static_cast<float>(upgrade.bulletsPerClip) / AmmoDel);
        case ChareType::Speed:
            // The label shows the rounded rate while the fill uses the exact one, with the same
            // guard against a zero interval.
            return Show(std::to_string(ShotsPerMinute(weapon.FireRate)),
                        weapon.FireRate > 0 ? SecondsDel / weapon.FireRate / FirerateDel : 0.0f);
        case ChareType::Head:
            return Show(FloatToString(upgrade.headDamageCoef), upgrade.headDamageCoef / HeadDamageDel);
        case ChareType::Protection:
            return;  // no weapon has protection; the bar keeps what it shows
    }
}

void ArsenalWeaponInfoChracteristic::Show(const std::string& text, float fill) {
    SetText(value, text);
    if (visValue) visValue->SetFillAmount(fill);
}

void ArsenalWeaponInfoChracteristic::Deserialize(const FieldReader& in) {
    in.ReadEnum("chareType", type,
                {{"Damage", ChareType::Damage},
                 {"Distance", ChareType::Distance},
                 {"Ammo", ChareType::Ammo},
                 {"Speed", ChareType::Speed},
                 {"Protection", ChareType::Protection},
                 {"Head", ChareType::Head}});
    in.Ref("value", value);
    in.Ref("visValue", visValue);
}

}  // namespace zr
