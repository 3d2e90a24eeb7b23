/*
 * Registers the bots' target zones, the player's look step and the automatic fire, each under the
 * string that prefabs and scenes use for it.
 */
#include "game/weapons/autoaim/AutoAimTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/bots/TargetableObject.h"
#include "game/weapons/autoaim/PlayerLookAutoAim.h"
#include "game/weapons/autoaim/zr_AutoWeaponFire.h"

namespace zr {

void RegisterAutoAimTypes() {
    ComponentRegistry::Register<TargetableObject>("TargetableObject");
    ComponentRegistry::Register<PlayerLookAutoAim>("PlayerLookAutoAim");
    ComponentRegistry::Register<zr_AutoWeaponFire>("zr_AutoWeaponFire");
}

}  // namespace zr
