// The purchase of a weapon at its top tier ("onegun") names no weapon, so the arsenal keeps the
// weapon it is for from the tap until it is delivered. A purchase the store delivers again at a
// later start (held by the purchaser through the start-up) then still brings its coins and that
// weapon.
#pragma once

#include <string_view>

namespace zr {

class TopTierGunPurchase {
public:
    static constexpr std::string_view ProductId = "onegun";
    static constexpr std::string_view WeaponKey = "onegun_weapon";
    static constexpr int BonusCoins = 2000;

    // The weapon the next purchase is for; kept in the profile.
    static void Remember(int weaponId);
    static void Forget();
    // A held purchase: the coins, and the kept weapon (the equipped primary when none was kept)
    // granted, at its top tier and equipped.
    static void DeliverHeld();
};

}  // namespace zr
