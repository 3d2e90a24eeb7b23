/*
 * Enters the player component classes in the registry, each under a string equal to its class
 * name.
 */
#include "game/gunplay/player/PlayerTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/gunplay/player/CharacterLoader.h"
#include "game/gunplay/player/IKController.h"
#include "game/gunplay/player/MenuIKController.h"
#include "game/gunplay/player/PlayerLoader.h"
#include "game/gunplay/player/WindowMobileButtonSettings.h"
#include "game/gunplay/player/zr_PlayerRig.h"
#include "game/gunplay/player/zr_TouchPad.h"
#include "game/gunplay/player/zr_WeaponMobileSwitcher.h"

namespace zr {

// The string is a separate literal, so renaming a class does not change the name it is registered
// under. MobileButtonPositionSetting is not in the list; WindowMobileButtonSettings adds it by
// type in code.
void RegisterPlayerTypes() {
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
