/*
 * Calls the advertising viewer's Init, then leaves the queue without awaiting anything.
 */
#include "game/startup/steps/AdvertInitStep.h"

#include "game/services/AdvertisingViewer.h"

namespace zr {

Routine AdvertInitStep::Act() {
    AdvertisingViewer::Instance().Init();
    EndStep();
    co_return;
}

}  // namespace zr
