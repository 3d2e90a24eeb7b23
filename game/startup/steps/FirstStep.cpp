/*
 * Ends itself at once, so it only brings the bar to its number.
 */
#include "game/startup/steps/FirstStep.h"

namespace zr {

Routine FirstStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
