// Marks a map object as a place where a participant appears: its position, facing its +z.
#pragma once

#include "engine/core/Component.h"

namespace zr {

class SpawnPoint : public Component {};

}  // namespace zr
