#include "game/startup/StartupBuild.h"

namespace zr {

bool StartupBuild::IsTest() { return false; }

}  // namespace zr
