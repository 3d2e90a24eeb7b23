// One upgrade tier of a weapon: the numbers that change when the player upgrades it, and what
// reaching this tier costs. Entry 0 of a weapon's tiers is the weapon as bought.
#pragma once

namespace zr {

class FieldReader;

struct GunUpgradeParameters {
    int Damage = 0;                // one bullet, before fall-off and hit-box multipliers
    float ReloadTime = 0.0f;       // seconds of a magazine reload
    float Accuracy = 0.0f;         // sight reticle size when drawn; smaller is tighter
    float headDamageCoef = 1.0f;   // multiplier on a head hit
    int bulletsPerClip = 0;        // magazine size
    int partsForUpgradeCount = 0;  // parts to reach this tier from the previous one
    int priceForUpgrade = 0;       // coins for this tier (entry 0: the purchase price)

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
