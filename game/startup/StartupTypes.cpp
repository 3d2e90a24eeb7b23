/*
 * Ties each start-up component class to the name scenes use for it, so the call has to come before
 * such a scene loads, and a renamed entry must be renamed in the scene data too.
 */
#include "game/startup/StartupTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/startup/StartupBar.h"
#include "game/startup/StartupController.h"
#include "game/startup/StartupView.h"
#include "game/startup/UpdatePopup.h"

namespace zr {

void RegisterStartupTypes() {
    ComponentRegistry::Register<StartupController>("StartupController");
    ComponentRegistry::Register<StartupBar>("StartupBar");
    ComponentRegistry::Register<StartupView>("StartupView");
    ComponentRegistry::Register<UpdatePopup>("UpdatePopup");
}

}  // namespace zr
