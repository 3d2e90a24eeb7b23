/*
 * Picks the start points out of a mission's spawn points, keeping their order.
 */
#include "game/missions/MissionSpawnPointsContainer.h"

#include <typeinfo>

#include "game/missions/StartSpawnPoint.h"

namespace zr {

std::vector<MissionSpawnPoint*> MissionSpawnPointsContainer::StartSpawnPoints() const {
    std::vector<MissionSpawnPoint*> starts;
    // Comparing typeid also leaves out classes derived from StartSpawnPoint, which a dynamic_cast
    // would accept.
    for (const auto& point : SpawnPoints)
        if (point && typeid(*point.Get()) == typeid(StartSpawnPoint)) starts.push_back(point.Get());
    return starts;
}

}  // namespace zr
