#include "game/bots/BotsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/bots/BotAimController.h"
#include "game/bots/BotController.h"
#include "game/bots/BotGrenadeController.h"
#include "game/bots/BotIKController.h"
#include "game/bots/BotWeapon.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/CommandModeBotsManager.h"
#include "game/bots/MissionBotsManager.h"
#include "game/bots/SingleModeBotsManager.h"
#include "game/bots/zr_AIAnimation.h"
#include "game/match/zr_GameManager.h"

namespace zr {
namespace {

zr_GameManager::BotsManagerHandle MakeBotsManager(zr_GameManager& gameManager, GameMode mode) {
    std::shared_ptr<BotsManager> manager;
    if (mode == GameMode::FFA)
        manager = std::make_shared<SingleModeBotsManager>(gameManager);
    else if (mode == GameMode::MS)
        manager = std::make_shared<MissionBotsManager>(gameManager, MissionBotSpawns::Find());
    else
        manager = std::make_shared<CommandModeBotsManager>(gameManager);
    manager->Start();
    return {manager, &manager->Events, [manager] { manager->Dispose(); }};
}

}  // namespace

void RegisterBotsTypes() {
    ComponentRegistry::Register<BotController>("BotController");
    ComponentRegistry::Register<BotWeaponController>("BotWeaponController");
    ComponentRegistry::Register<BotGrenadeController>("BotGrenadeController");
    ComponentRegistry::Register<BotAimController>("BotAimController");
    ComponentRegistry::Register<BotIKController>("BotIKController");
    ComponentRegistry::Register<BotWeapon>("BotWeapon");
    ComponentRegistry::Register<zr_AIAnimation>("zr_AIAnimation");
    zr_GameManager::SetBotsManagerFactory(MakeBotsManager);
}

}  // namespace zr
