#include "game/startup/steps/VersionCheckStep.h"

namespace zr {

Routine VersionCheckStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
