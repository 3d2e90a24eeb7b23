/*
 * Enters the recoil components in the component registry and the recoil effect in the data asset
 * registry, under strings equal to their class names. Data refers to the strings, so renaming a
 * class must leave its string as it is.
 */
#include "game/gunplay/recoil/RecoilTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAssetRegistry.h"
#include "game/gunplay/recoil/CameraEffectsController.h"
#include "game/gunplay/recoil/CameraEffectsTrigger.h"
#include "game/gunplay/recoil/CameraShaker.h"
#include "game/gunplay/recoil/HandsShakeTrigger.h"
#include "game/gunplay/recoil/HandsShaker.h"
#include "game/gunplay/recoil/RecoilEffect.h"
#include "game/gunplay/recoil/zr_Recoil.h"

namespace zr {

void RegisterRecoilTypes() {
    ComponentRegistry::Register<zr_Recoil>("zr_Recoil");
    ComponentRegistry::Register<CameraEffectsController>("CameraEffectsController");
    ComponentRegistry::Register<CameraEffectsTrigger>("CameraEffectsTrigger");
    ComponentRegistry::Register<HandsShaker>("HandsShaker");
    ComponentRegistry::Register<HandsShakeTrigger>("HandsShakeTrigger");
    ComponentRegistry::Register<CameraShaker>("CameraShaker");
    // RecoilEffect is no component: a CameraEffectsController reads it as an asset in its
    // "effects" list.
    DataAssetRegistry::Register<RecoilEffect>("RecoilEffect");
}

}  // namespace zr
