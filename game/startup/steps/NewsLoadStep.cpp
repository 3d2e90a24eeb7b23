#include "game/startup/steps/NewsLoadStep.h"

namespace zr {

Routine NewsLoadStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
