#include "game/GameTypes.h"

#include "game/startup/StartupTypes.h"

namespace zr {

void RegisterGameTypes() { RegisterStartupTypes(); }

}  // namespace zr
