#include "game/ui/UiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/ConfirmWindow.h"
#include "game/ui/GlobalMessage.h"
#include "game/ui/NewsShower.h"
#include "game/ui/NewsWindow.h"
#include "game/ui/WindowManager.h"

namespace zr {

void RegisterUiTypes() {
    ComponentRegistry::Register<BaseWindow>("BaseWindow");
    ComponentRegistry::Register<WindowManager>("WindowManager");
    ComponentRegistry::Register<ConfirmWindow>("ConfirmWindow");
    ComponentRegistry::Register<GlobalMessage>("GlobalMessage");
    ComponentRegistry::Register<NewsWindow>("NewsWindow");
    ComponentRegistry::Register<NewsShower>("NewsShower");
}

}  // namespace zr
