/*
 * Translates the weapon enumerations to and from text. The name functions give a value's member
 * name, or "Unknown" for a number outside the enumeration, and the readers of gun types and slots
 * use that same answer to refuse such numbers. A new gun type or slot therefore needs its case in
 * the name function as well as its entry in the reader's table, or data files cannot use it.
 */
#include "game/weapons/WeaponEnums.h"

#include <string>

#include "engine/assets/FieldReader.h"

namespace zr {

std::string_view GunTypeName(GunType type) {
    switch (type) {
        case GunType::Shotgun:
            return "Shotgun";
        case GunType::Machinegun:
            return "Machinegun";
        case GunType::Sniper:
            return "Sniper";
        case GunType::Pistol:
            return "Pistol";
        case GunType::Burst:
            return "Burst";
        case GunType::Grenade:
            return "Grenade";
        case GunType::Knife:
            return "Knife";
        case GunType::Launcher:
            return "Launcher";
    }
    // Reached by a number that has no member, such as 8. KeepIfKnown compares with this exact
    // text, so the two must change together.
    return "Unknown";
}

std::string_view GunSlotName(GunSlot slot) {
    switch (slot) {
        case GunSlot::None:
            return "None";
        case GunSlot::Primary:
            return "Primary";
        case GunSlot::Secondary:
            return "Secondary";
    }
    return "Unknown";
}

std::string_view DamageCauseName(DamageCause cause) {
    switch (cause) {
        case DamageCause::Player:
            return "Player";
        case DamageCause::Bot:
            return "Bot";
        case DamageCause::Explosion:
            return "Explosion";
        case DamageCause::FallDamage:
            return "FallDamage";
        case DamageCause::Self:
            return "Self";
        case DamageCause::Map:
            return "Map";
        case DamageCause::Fire:
            return "Fire";
    }
    // The unassigned number 2 ends here as well.
    return "Unknown";
}

namespace {
// ReadEnum takes any number; a member the game does not know keeps the default instead.
template <class E>
bool KeepIfKnown(const FieldReader& fields, std::string_view field, E value, E& out, std::string_view name) {
    // The name serves as the range check. A type written as 9 gets the name "Unknown", is reported
    // as "9", and leaves out as it was.
    if (name == "Unknown") {
        fields.ReportWrongValue(field, std::to_string(static_cast<int>(value)));
        return false;
    }
    out = value;
    return true;
}
}  // namespace

bool ReadGunType(const FieldReader& fields, std::string_view field, GunType& out) {
    // Reading goes into a copy, so a failed or refused read leaves the caller's value untouched.
    GunType value = out;
    bool read = fields.ReadEnum(field, value,
                                {{"Shotgun", GunType::Shotgun},
                                 {"Machinegun", GunType::Machinegun},
                                 {"Sniper", GunType::Sniper},
                                 {"Pistol", GunType::Pistol},
                                 {"Burst", GunType::Burst},
                                 {"Grenade", GunType::Grenade},
                                 {"Knife", GunType::Knife},
                                 {"Launcher", GunType::Launcher}});
    // When ReadEnum returns false, the check is skipped and out keeps its value.
    return read && KeepIfKnown(fields, field, value, out, GunTypeName(value));
}

bool ReadGunSlot(const FieldReader& fields, std::string_view field, GunSlot& out) {
    GunSlot value = out;
    bool read = fields.ReadEnum(
        field, value,
        {{"None", GunSlot::None}, {"Primary", GunSlot::Primary}, {"Secondary", GunSlot::Secondary}});
    return read && KeepIfKnown(fields, field, value, out, GunSlotName(value));
}

}  // namespace zr
