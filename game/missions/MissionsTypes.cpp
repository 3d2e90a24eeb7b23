/*
 * Registers the mission components by name and installs the provider through which the bots side
 * reaches the map's spawn points.
 */
#include "game/missions/MissionsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "game/missions/LessThanSpawnPoint.h"
#include "game/missions/MissionSpawnPointsManager.h"
#include "game/missions/StartSpawnPoint.h"
#include "game/missions/zr_Mission.h"

namespace zr {

void RegisterMissionsTypes() {
    ComponentRegistry::Register<StartSpawnPoint>("StartSpawnPoint");
    ComponentRegistry::Register<LessThanSpawnPoint>("LessThanSpawnPoint");
    ComponentRegistry::Register<MissionSpawnPointsContainer>("MissionSpawnPointsContainer");
    ComponentRegistry::Register<MissionSpawnPointsManager>("MissionSpawnPointsManager");
    ComponentRegistry::Register<zr_Mission>("zr_Mission");
    // The manager is searched for at each call, so no pointer is kept here beyond its scene. The
    // written return type converts it to its MissionBotSpawns base.
    MissionBotSpawns::SetProvider([]() -> MissionBotSpawns* {
        return Engine::Current().FindObjectOfType<MissionSpawnPointsManager>();
    });
}

}  // namespace zr
