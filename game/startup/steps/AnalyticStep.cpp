#include "game/startup/steps/AnalyticStep.h"

namespace zr {

Routine AnalyticStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
