#include "game/startup/steps/ConfigWebInitStep.h"

namespace zr {

Routine ConfigWebInitStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
