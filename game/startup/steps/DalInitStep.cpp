#include "game/startup/steps/DalInitStep.h"

namespace zr {

Routine DalInitStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
