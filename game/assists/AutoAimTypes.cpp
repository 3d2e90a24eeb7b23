/*
 * Ties three component classes to the names ComponentRegistry knows them by; prefabs and scenes
 * use these strings, so renaming one breaks their lookup.
 */
#include "game/assists/AutoAimTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/assists/PlayerLookAutoAim.h"
#include "game/assists/zr_AutoWeaponFire.h"
#include "game/bots/TargetableObject.h"

namespace zr {

void RegisterAutoAimTypes() {
    ComponentRegistry::Register<TargetableObject>("TargetableObject");
    ComponentRegistry::Register<PlayerLookAutoAim>("PlayerLookAutoAim");
    ComponentRegistry::Register<zr_AutoWeaponFire>("zr_AutoWeaponFire");
}

}  // namespace zr
