/*
 * Enters the spawn point, its manager and the game manager in the component registry under strings
 * equal to their class names.
 */
#include "game/match/MatchTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/match/SpawnPoint.h"
#include "game/match/SpawnPointsManager.h"
#include "game/match/zr_GameManager.h"

namespace zr {

void RegisterMatchTypes() {
    ComponentRegistry::Register<SpawnPoint>("SpawnPoint");
    ComponentRegistry::Register<SpawnPointsManager>("SpawnPointsManager");
    ComponentRegistry::Register<zr_GameManager>("zr_GameManager");
}

}  // namespace zr
