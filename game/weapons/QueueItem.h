// One copy of a scene-object pool entry and when it goes back to sleep: wall-clock
// milliseconds since the epoch, 0 for never.
#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace zr {

struct QueueItem {
    Handle<GameObject> pooledObject;
    std::int64_t destroyTime = 0;
};

}  // namespace zr
