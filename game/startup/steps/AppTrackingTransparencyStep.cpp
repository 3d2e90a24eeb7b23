/*
 * Leaves the queue at once, so it only moves the bar.
 */
#include "game/startup/steps/AppTrackingTransparencyStep.h"

namespace zr {

Routine AppTrackingTransparencyStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
