/*
 * Ends itself at once; its number, the largest in the built-in list, sets the bar's end.
 */
#include "game/startup/steps/FinalStep.h"

namespace zr {

Routine FinalStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
