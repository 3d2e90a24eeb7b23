// The purchase of a weapon at its top tier ("onegun") names no weapon, so the arsenal keeps the
// weapon it is for from the tap until it is delivered. The purchaser delivers it when the store
// answers, whether the arsenal is still open or not, and also when the store delivers it again at
// a later start (held through the start-up); the arsenal only shows the result.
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
    // A paid purchase: the coins, and the kept weapon (the equipped primary when none was kept)
    // granted at its top tier and equipped.
    static void Deliver();
    // The weapon at its top tier, equipped; also what the arsenal sells for coins.
    static void GrantWeapon(int weaponId);
};

}  // namespace zr
