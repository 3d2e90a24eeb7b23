/*
 * Ties each component class to the string that stands for it in scene and prefab data. The string
 * is a key of its own: renaming a class leaves the data valid, while changing a string breaks the
 * data that uses the old one.
 */
#include "game/ui/UiTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/ColorChanger.h"
#include "game/ui/ConfirmWindow.h"
#include "game/ui/GlobalMessage.h"
#include "game/ui/NewsShower.h"
#include "game/ui/NewsWindow.h"
#include "game/ui/RewardPopup.h"
#include "game/ui/Rotator.h"
#include "game/ui/SaveFailedWindow.h"
#include "game/ui/ScalePulse.h"
#include "game/ui/SlowSlider.h"
#include "game/ui/ToggleSlider.h"
#include "game/ui/WindowManager.h"

namespace zr {

void RegisterUiTypes() {
    ComponentRegistry::Register<BaseWindow>("BaseWindow");
    ComponentRegistry::Register<WindowManager>("WindowManager");
    ComponentRegistry::Register<ConfirmWindow>("ConfirmWindow");
    ComponentRegistry::Register<SaveFailedWindow>("SaveFailedWindow");
    ComponentRegistry::Register<GlobalMessage>("GlobalMessage");
    ComponentRegistry::Register<NewsWindow>("NewsWindow");
    ComponentRegistry::Register<NewsShower>("NewsShower");
    ComponentRegistry::Register<RewardPopup>("RewardPopup");
    // Registered separately from RewardPopup, although both share a header, because it is a
    // component in its own right that the popup refers to through a handle.
    ComponentRegistry::Register<RewardItemTemplate>("RewardItemTemplate");
    ComponentRegistry::Register<SlowSlider>("SlowSlider");
    ComponentRegistry::Register<ToggleSlider>("ToggleSlider");
    ComponentRegistry::Register<ColorChanger>("ColorChanger");
    ComponentRegistry::Register<Rotator>("Rotator");
    ComponentRegistry::Register<ScalePulse>("ScalePulse");
}

}  // namespace zr
