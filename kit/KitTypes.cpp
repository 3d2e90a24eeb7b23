#include "kit/KitTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "kit/timer/MatchTimer.h"

namespace zr {

void RegisterKitTypes() { ComponentRegistry::Register<MatchTimer>("MatchTimer"); }

}  // namespace zr
