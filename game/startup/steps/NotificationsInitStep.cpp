#include "game/startup/steps/NotificationsInitStep.h"

namespace zr {

Routine NotificationsInitStep::Act() {
    EndStep();
    co_return;
}

}  // namespace zr
