/*
 * Ties component classes to the names under which the registry knows them, so it has to run before
 * such a name is looked up. A new component type that should be found by name needs its own entry
 * here.
 */
#include "game/weapons/player/PlayerTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/weapons/player/CharacterLoader.h"
#include "game/weapons/player/IKController.h"
#include "game/weapons/player/MenuIKController.h"
#include "game/weapons/player/PlayerLoader.h"
#include "game/weapons/player/WindowMobileButtonSettings.h"
#include "game/weapons/player/zr_PlayerRig.h"
#include "game/weapons/player/zr_TouchPad.h"
#include "game/weapons/player/zr_WeaponMobileSwitcher.h"

namespace zr {

void RegisterPlayerTypes() {
    // The string is the key, separate from the C++ name: renaming the class alone leaves lookups
    // working, while changing the string breaks them.
    ComponentRegistry::Register<CharacterLoader>("CharacterLoader");
    ComponentRegistry::Register<IKController>("IKController");
    ComponentRegistry::Register<MenuIKController>("MenuIKController");
    ComponentRegistry::Register<PlayerLoader>("PlayerLoader");
    ComponentRegistry::Register<WindowMobileButtonSettings>("WindowMobileButtonSettings");
    ComponentRegistry::Register<zr_PlayerRig>("zr_PlayerRig");
    ComponentRegistry::Register<zr_TouchPad>("zr_TouchPad");
    ComponentRegistry::Register<zr_WeaponMobileSwitcher>("zr_WeaponMobileSwitcher");
}

}  // namespace zr
