// The spawn points of one mission on a map, in order: its start points and its reinforcements.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/missions/MissionSpawnPoint.h"

namespace zr {

class MissionSpawnPointsContainer : public Component {
public:
    std::vector<Handle<MissionSpawnPoint>> SpawnPoints;

    // The points that are exactly start points, in order.
    std::vector<MissionSpawnPoint*> StartSpawnPoints() const;
};

}  // namespace zr
