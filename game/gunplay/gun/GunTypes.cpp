/*
 * Registers the gun components under the strings by which data names them, each equal to its class
 * name. RegisterGunTypes has to run before such data is loaded.
 */
#include "game/gunplay/gun/GunTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/gunplay/gun/zr_Bullet.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/gun/zr_LauncherBinding.h"
#include "game/gunplay/gun/zr_TouchHelper.h"
#include "game/gunplay/gun/zr_WeaponAnimationData.h"
#include "game/gunplay/gun/zr_WeaponHud.h"

namespace zr {

void RegisterGunTypes() {
    // A new component needs its include and a line here. WeaponBinding has none because its pure
    // virtual methods keep it from being created.
    ComponentRegistry::Register<zr_Gun>("zr_Gun");
    ComponentRegistry::Register<zr_Bullet>("zr_Bullet");
    ComponentRegistry::Register<zr_GunManager>("zr_GunManager");
    ComponentRegistry::Register<zr_LauncherBinding>("zr_LauncherBinding");
    ComponentRegistry::Register<zr_TouchHelper>("zr_TouchHelper");
    ComponentRegistry::Register<zr_WeaponAnimationData>("zr_WeaponAnimationData");
    ComponentRegistry::Register<zr_WeaponHud>("zr_WeaponHud");
}

}  // namespace zr
