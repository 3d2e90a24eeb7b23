/*
 * Starting an effect keeps the gun and marks it active.
 */
#include "game/weapons/recoil/CameraEffect.h"

#include "game/weapons/gun/zr_Gun.h"

namespace zr {

void CameraEffect::StartEffect(zr_Gun& weapon) {
    Weapon = &weapon;
    IsActive = true;
}

}  // namespace zr
