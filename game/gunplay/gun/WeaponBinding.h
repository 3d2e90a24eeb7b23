// A component that gives a gun its own fire logic through IWeapon; the gun's WeaponBinding field
// names it.
#pragma once

#include "engine/core/Component.h"
#include "game/gunplay/gun/IWeapon.h"

namespace zr {

class WeaponBinding : public Component, public IWeapon {};

}  // namespace zr
