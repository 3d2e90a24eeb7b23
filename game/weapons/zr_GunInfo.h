// One weapon of the catalogue: identity, type and slot, timing and range, magazine and reserve,
// menu presentation, and its upgrade tiers (lowest first). Shared read-mostly by every gun, bot,
// menu and window; the catalogue owns it.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "game/weapons/GunUpgradeParameters.h"
#include "game/weapons/RecoilEffectData.h"
#include "game/weapons/WeaponEnums.h"

namespace zr {

class FieldReader;

struct zr_GunInfo {
    zr::RecoilEffectData RecoilEffectData;  // camera view-kick of this weapon
    int BulletsPerShot = 1;                 // per trigger pull, for the bots' guns
    int id = 0;                             // catalogue index
    std::string Name;                       // "Weapon_" + id
    std::string DisplayName;                // what the menus show
    GunType Type = GunType::Machinegun;
    GunSlot slot = GunSlot::None;
    int defaultTierNumber = 1;       // tier number of upgrades[0]
    bool isFromBattlePass = false;   // set when the catalogue is loaded
    bool isFromDailyReward = false;  // set when the catalogue is loaded
    std::vector<GunUpgradeParameters> upgrades;
    float FireRate = 0.1f;  // seconds between two shots
    int Range = 0;          // metres
    float Weight = 0.0f;
    int pricePerPart = 1;
    float distanceDamageReduceCoef = 1.0f;  // fall-off base per 10 m; 1 = none
    int numberOfClips = 1;                  // reserve at set-up
    int maxNumberOfClips = 10;              // reserve cap on pick-ups in Clips mode
    float WaitToFireTime = 0.0f;            // seconds on target before auto-shoot fires
    float ViewRange = 50.0f;                // metres of the auto-shoot ray
    glm::vec3 shopPosition{0.0f};
    glm::vec3 shopRotation{0.0f};  // Euler degrees
    float shopScale = 1.0f;
    glm::vec3 mainMenuPosition{0.0f};
    glm::vec3 mainMenuRotation{0.0f};
    float mainMenuScale = 1.0f;
    std::string pickUpTemplate;  // prefab resource path of the pick-up, empty for none
    std::string GunIcon;         // picture resource path, empty for none

    bool IsUpgradeable() const { return upgrades.size() > 1; }
    // The purchase price: the first tier's price (0 for a record without tiers).
    int Price() const { return upgrades.empty() ? 0 : upgrades[0].priceForUpgrade; }
    // Highest tier number the weapon can reach.
    int MaxTierNumber() const { return defaultTierNumber + static_cast<int>(upgrades.size()) - 1; }
    // The tier record of an absolute tier number, clamped to the tiers the weapon has (a record
    // without tiers yields built-in defaults).
    const GunUpgradeParameters& GetUpgrade(int tierNumber) const;

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
