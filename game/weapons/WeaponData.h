// The weapon catalogue: every weapon of the game, for the player and the bots, in one ordered
// list whose positions are the weapon ids. Loaded once from the resource "WeaponData"; ids and
// names are made to follow the list order when it loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/weapons/zr_GunInfo.h"

namespace zr {

class FieldReader;

class WeaponData {
public:
    static constexpr int FallDamageID = 1001;   // stands for a fall in hit records and kill reports
    static constexpr int SpecialWeaponId = 18;  // its kills burst the bot ("explosionBlood")
    static constexpr std::string_view DefaultWeaponPath = "Weapons/Weapon_";
    static constexpr std::string_view ResourceName = "WeaponData";

    // A granted item as the reward lists hold it; type 2 is a weapon.
    struct RewardGrant {
        int type = 0;
        int id = 0;
    };
    // The reward lists that mark weapons as daily-reward or battle-pass weapons: the game data's
    // daily rewards, and the common and premium rewards of every battle-pass season.
    struct RewardLists {
        std::vector<RewardGrant> dailyRewards;
        std::vector<RewardGrant> battlePassRewards;
    };
    // Installed once per process by the code that owns those lists (the game data installs the
    // daily rewards); without it no weapon is marked.
    static void SetRewardListsSource(std::function<RewardLists()> source);

    std::vector<zr_GunInfo> allWeapons;

    // The process's catalogue, loaded (and marked by InitAllWeapons) on first use. Never empty:
    // a missing or empty resource is logged and one default record stands in.
    static WeaponData& Instance();
    // Replaces the process's catalogue (tests and tools); InitAllWeapons is not run.
    static void SetInstance(std::shared_ptr<WeaponData> data);

    int WeaponCount() const { return static_cast<int>(allWeapons.size()); }
    bool IsValidId(int id) const { return id >= 0 && id < WeaponCount(); }
    // The record at `id`; an id outside the list yields record 0.
    zr_GunInfo& GetWeapon(int id);
    const zr_GunInfo& GetWeapon(int id) const;
    GunType GetType(int id) const { return GetWeapon(id).Type; }
    GunSlot GetSlot(int id) const { return GetWeapon(id).slot; }
    int GetPricePerPart(int weaponId) const { return GetWeapon(weaponId).pricePerPart; }
    // Index of the first record with that name, -1 when none has it.
    int GetWeaponID(std::string_view gunName) const;
    std::vector<std::string> AllWeaponStringList() const;
    // Resource path of the weapon's display model: "Weapons/Weapon_" + id.
    static std::string GetGunPath(int id);

    // Marks the weapons that are daily or battle-pass rewards (flags are only ever set).
    void InitAllWeapons();
    void InitAllWeapons(const RewardLists& lists);
    // Makes every id its list position and every name "Weapon_" + id; logs each record it fixes.
    void OnValidate();

    // {"allWeapons": [entries]}: each entry is the resource path of a GunInfoPresent asset or an
    // inline weapon record. An entry that cannot be read keeps its position with a default
    // record, so the ids after it do not move.
    void Deserialize(const FieldReader& fields);

private:
    void EnsureTiers();
};

}  // namespace zr
