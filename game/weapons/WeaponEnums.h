// The enumerations of the weapon records and of the shots they produce. The numbers are fixed:
// they are written in the catalogue files and compared in code.
#pragma once

#include <string_view>

namespace zr {

class FieldReader;

// How a gun fires (the gun controller picks its routine by this).
enum class GunType {
    Shotgun = 0,
    Machinegun = 1,
    Sniper = 2,
    Pistol = 3,
    Burst = 4,
    Grenade = 5,
    Knife = 6,
    Launcher = 7
};

// The battle slot a weapon goes into.
enum class GunSlot { None = 0, Primary = 1, Secondary = 2 };

// Shotguns and sniper rifles load one bullet at a time; everything else swaps the magazine.
enum class ReloadPer { Bullet = 0, Magazine = 1 };

enum class BulletInstanceMethod { Pooled = 0, Instanced = 1 };

// What dealt a hit. 2 is unassigned.
enum class DamageCause { Player = 0, Bot = 1, Explosion = 3, FallDamage = 4, Self = 5, Map = 6, Fire = 7 };

// First-person weapon state reported to the player's network view.
enum class PlayerFPState { Idle = 0, Firing = 1, Reloading = 2, Aiming = 3, Running = 4, FireAiming = 9 };

std::string_view GunTypeName(GunType type);
std::string_view GunSlotName(GunSlot slot);
std::string_view DamageCauseName(DamageCause cause);

// Enumeration fields of the data files, written by member name ("Sniper") or by number.
bool ReadGunType(const FieldReader& fields, std::string_view field, GunType& out);
bool ReadGunSlot(const FieldReader& fields, std::string_view field, GunSlot& out);

}  // namespace zr
