// A mission spawn point whose bot comes with the first wave.
#pragma once

#include "game/missions/MissionSpawnPoint.h"

namespace zr {

class StartSpawnPoint : public MissionSpawnPoint {};

}  // namespace zr
