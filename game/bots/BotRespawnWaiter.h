// A dead bot waiting to come back, with the routine that waits for it (stopped when the match
// ends, so nobody respawns after it).
#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/RoutineScheduler.h"

namespace zr {

class BotController;

struct BotRespawnWaiter {
    Handle<zr::BotController> BotController;
    RoutineHandle Waiting;
};

}  // namespace zr
