/*
 * Calls the analytics manager's Init, then leaves the queue without awaiting anything.
 */
#include "game/startup/steps/AnalyticStep.h"

#include "game/services/AnalyticEventManager.h"

namespace zr {

Routine AnalyticStep::Act() {
    AnalyticEventManager::Init();
    EndStep();
    co_return;
}

}  // namespace zr
