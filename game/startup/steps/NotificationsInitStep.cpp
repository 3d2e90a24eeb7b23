/*
 * Calls the notifications manager's Init, then leaves the queue without awaiting anything.
 */
#include "game/startup/steps/NotificationsInitStep.h"

#include "game/services/NotificationsManager.h"

namespace zr {

Routine NotificationsInitStep::Act() {
    NotificationsManager::Instance().Init();
    EndStep();
    co_return;
}

}  // namespace zr
