/*
 * Ties the effect to the gun given and marks it active.
 */
#include "game/gunplay/recoil/CameraEffect.h"

#include "game/gunplay/gun/zr_Gun.h"

namespace zr {

void CameraEffect::StartEffect(zr_Gun& weapon) {
    Weapon = &weapon;
    IsActive = true;
}

}  // namespace zr
