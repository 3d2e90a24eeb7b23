#include "game/startup/steps/ConfigWebLoadStep.h"

namespace zr {

Routine ConfigWebLoadStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
