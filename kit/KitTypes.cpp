/*
 * Registers the kit's components by name, from the player controller and touch controls to
 * weapons, HUD and pooling. A lookup by name can only find what has been registered, so
 * RegisterKitTypes has to run before data that uses these types is loaded.
 */
#include "kit/KitTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "kit/camera/KillCamera.h"
#include "kit/controller/BodyPoints.h"
#include "kit/controller/FirstPersonController.h"
#include "kit/controller/FirstPersonLook.h"
#include "kit/controller/PlayerSettings.h"
#include "kit/controls/TouchButton.h"
#include "kit/controls/TouchJoystick.h"
#include "kit/hud/DamageIndicator.h"
#include "kit/network/PlayerNetworkView.h"
#include "kit/pool/ObjectPool.h"
#include "kit/pool/PoolReturn.h"
#include "kit/projectile/Projectile.h"
#include "kit/ragdoll/Ragdoll.h"
#include "kit/timer/MatchTimer.h"
#include "kit/weapons/Crosshair.h"
#include "kit/weapons/WeaponAnimation.h"
#include "kit/weapons/WeaponBob.h"
#include "kit/weapons/WeaponSway.h"

namespace zr {

void RegisterKitTypes() {
    // The string is the key that data refers to, and the template argument is the class behind it.
    // Here both are spelled alike, but renaming a class does not require new data as long as its
    // string stays. Changing a string does break data that still uses the old one. A further kit
    // component needs its header included above and its own entry in this list.
    ComponentRegistry::Register<BodyPoints>("BodyPoints");
    ComponentRegistry::Register<FirstPersonController>("FirstPersonController");
    ComponentRegistry::Register<FirstPersonLook>("FirstPersonLook");
    ComponentRegistry::Register<PlayerSettings>("PlayerSettings");
    ComponentRegistry::Register<TouchButton>("TouchButton");
    ComponentRegistry::Register<TouchJoystick>("TouchJoystick");
    ComponentRegistry::Register<PlayerNetworkView>("PlayerNetworkView");
    ComponentRegistry::Register<ObjectPool>("ObjectPool");
    ComponentRegistry::Register<PoolReturn>("PoolReturn");
    ComponentRegistry::Register<Projectile>("Projectile");
    ComponentRegistry::Register<Ragdoll>("Ragdoll");
    ComponentRegistry::Register<MatchTimer>("MatchTimer");
    ComponentRegistry::Register<Crosshair>("Crosshair");
    ComponentRegistry::Register<DamageIndicator>("DamageIndicator");
    ComponentRegistry::Register<KillCamera>("KillCamera");
    ComponentRegistry::Register<WeaponAnimation>("WeaponAnimation");
    ComponentRegistry::Register<WeaponBob>("WeaponBob");
    ComponentRegistry::Register<WeaponSway>("WeaponSway");
}

}  // namespace zr
