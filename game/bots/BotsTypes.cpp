/*
 * Connects the bots to the engine and the game by filling tables at startup instead of running
 * anything itself. RegisterBotsTypes puts the component types in one registry and the behaviour
 * set with its blocks in another, each under a text name, then hands the game manager a factory
 * function. That function runs later, once a match's mode is known: it builds the matching bots
 * manager, starts it and returns it with the means to dispose it.
 */
#include "game/bots/BotsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAssetRegistry.h"
#include "game/bots/BotAimController.h"
#include "game/bots/BotController.h"
#include "game/bots/BotGrenadeController.h"
#include "game/bots/BotIKController.h"
#include "game/bots/BotWeapon.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/CommandModeBotsManager.h"
#include "game/bots/MissionBotsManager.h"
#include "game/bots/SingleModeBotsManager.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/bots/behaviour/Strafe.h"
#include "game/bots/behaviour/actions/FollowTarget.h"
#include "game/bots/behaviour/actions/GoToPoint.h"
#include "game/bots/behaviour/actions/HoldPoint.h"
#include "game/bots/behaviour/actions/Idle.h"
#include "game/bots/behaviour/actions/Retreat.h"
#include "game/bots/behaviour/actions/Roam.h"
#include "game/bots/behaviour/actions/Search.h"
#include "game/bots/behaviour/actions/Shoot.h"
#include "game/bots/behaviour/actions/TakeCover.h"
#include "game/bots/behaviour/actions/ThrowGrenade.h"
#include "game/bots/behaviour/calculations/ForgetTarget.h"
#include "game/bots/behaviour/calculations/GetClosestTarget.h"
#include "game/bots/behaviour/calculations/GetDamage.h"
#include "game/bots/behaviour/calculations/GetRandomTarget.h"
#include "game/bots/behaviour/calculations/ListenShot.h"
#include "game/bots/behaviour/calculations/ObserveSomeoneSetTarget.h"
#include "game/bots/behaviour/calculations/VisibleTargets.h"
#include "game/bots/behaviour/conditions/ActionRested.h"
#include "game/bots/behaviour/conditions/AppropriateDistanceToTarget.h"
#include "game/bots/behaviour/conditions/HasGrenade.h"
#include "game/bots/behaviour/conditions/HasTarget.h"
#include "game/bots/behaviour/conditions/HealthBelow.h"
#include "game/bots/behaviour/conditions/NearPoint.h"
#include "game/bots/behaviour/conditions/NeedsCover.h"
#include "game/bots/behaviour/conditions/TargetIsVisible.h"
#include "game/bots/zr_AIAnimation.h"
#include "game/match/zr_GameManager.h"

namespace zr {
namespace {

// Free-for-all and missions have managers of their own; any other mode falls through to the team
// manager, so a new mode gets team rules until it has a branch here. For a mission the spawn
// points are looked up at this moment, so their provider must be set before the match creates its
// manager; a null result gives a mission without bots.
zr_GameManager::BotsManagerHandle MakeBotsManager(zr_GameManager& gameManager, GameMode mode) {
    std::shared_ptr<BotsManager> manager;
    if (mode == GameMode::FFA)
        manager = std::make_shared<SingleModeBotsManager>(gameManager);
    else if (mode == GameMode::MS)
        manager = std::make_shared<MissionBotsManager>(gameManager, MissionBotSpawns::Find());
    else
        manager = std::make_shared<CommandModeBotsManager>(gameManager);
    // Start is a separate call because it reaches LoadInitData, which is pure virtual in the base
    // class: during the base constructor the mode's override could not be dispatched yet.
    manager->Start();
    // The dispose callback captures its own shared pointer, so the manager stays alive at least as
    // long as the callback does, even if the other handle is dropped first.
    return {manager, [manager] { manager->Dispose(); }};
}

// The behaviour set and every block a set may name.
void RegisterBehaviourTypes() {
    // The strings are the type names that behaviour data uses, as in {"type": "Shoot"}. They are
    // independent of the C++ class names, so renaming a class must leave its string alone. A block
    // missing from this list counts as an unknown type and is left out of the set that names it.
    DataAssetRegistry::Register<BotBehaviourSet>("BotBehaviourSet");
    DataAssetRegistry::Register<ForgetTarget>("ForgetTarget");
    DataAssetRegistry::Register<GetClosestTarget>("GetClosestTarget");
    DataAssetRegistry::Register<GetDamage>("GetDamage");
    DataAssetRegistry::Register<GetRandomTarget>("GetRandomTarget");
    DataAssetRegistry::Register<ListenShot>("ListenShot");
    DataAssetRegistry::Register<ObserveSomeoneSetTarget>("ObserveSomeoneSetTarget");
    DataAssetRegistry::Register<VisibleTargets>("VisibleTargets");
    DataAssetRegistry::Register<FollowTarget>("FollowTarget");
    DataAssetRegistry::Register<GoToPoint>("GoToPoint");
    DataAssetRegistry::Register<HoldPoint>("HoldPoint");
    DataAssetRegistry::Register<Idle>("Idle");
    DataAssetRegistry::Register<Shoot>("Shoot");
    DataAssetRegistry::Register<ThrowGrenade>("ThrowGrenade");
    DataAssetRegistry::Register<AppropriateDistanceToTarget>("AppropriateDistanceToTarget");
    DataAssetRegistry::Register<HasGrenade>("HasGrenade");
    DataAssetRegistry::Register<HasTarget>("HasTarget");
    DataAssetRegistry::Register<NearPoint>("NearPoint");
    DataAssetRegistry::Register<TargetIsVisible>("TargetIsVisible");
    DataAssetRegistry::Register<Strafe>("Strafe");
    // Our own blocks: hunting without knowing where everyone is, and staying alive.
    DataAssetRegistry::Register<TakeCover>("TakeCover");
    DataAssetRegistry::Register<Retreat>("Retreat");
    DataAssetRegistry::Register<Search>("Search");
    DataAssetRegistry::Register<Roam>("Roam");
    DataAssetRegistry::Register<NeedsCover>("NeedsCover");
    DataAssetRegistry::Register<HealthBelow>("HealthBelow");
    DataAssetRegistry::Register<ActionRested>("ActionRested");
}

}  // namespace

void RegisterBotsTypes() {
    // Components go to a separate registry from the behaviour blocks, again keyed by a fixed
    // string.
    ComponentRegistry::Register<BotController>("BotController");
    ComponentRegistry::Register<BotWeaponController>("BotWeaponController");
    ComponentRegistry::Register<BotGrenadeController>("BotGrenadeController");
    ComponentRegistry::Register<BotAimController>("BotAimController");
    ComponentRegistry::Register<BotIKController>("BotIKController");
    ComponentRegistry::Register<BotWeapon>("BotWeapon");
    ComponentRegistry::Register<zr_AIAnimation>("zr_AIAnimation");
    RegisterBehaviourTypes();
    // Only the function is passed here; no manager exists until the game manager calls it for a
    // match.
    zr_GameManager::SetBotsManagerFactory(MakeBotsManager);
}

}  // namespace zr
