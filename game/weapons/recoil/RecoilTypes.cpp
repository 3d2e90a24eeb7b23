/*
 * Ties each type to the string that data uses for it, components in one registry and the effect
 * asset in another. A string changed here must change in the data too.
 */
#include "game/weapons/recoil/RecoilTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAssetRegistry.h"
#include "game/weapons/recoil/CameraEffectsController.h"
#include "game/weapons/recoil/CameraEffectsTrigger.h"
#include "game/weapons/recoil/CameraShaker.h"
#include "game/weapons/recoil/HandsShakeTrigger.h"
#include "game/weapons/recoil/HandsShaker.h"
#include "game/weapons/recoil/RecoilEffect.h"
#include "game/weapons/recoil/zr_Recoil.h"

namespace zr {

void RegisterRecoilTypes() {
    ComponentRegistry::Register<zr_Recoil>("zr_Recoil");
    ComponentRegistry::Register<CameraEffectsController>("CameraEffectsController");
    ComponentRegistry::Register<CameraEffectsTrigger>("CameraEffectsTrigger");
    ComponentRegistry::Register<HandsShaker>("HandsShaker");
    ComponentRegistry::Register<HandsShakeTrigger>("HandsShakeTrigger");
    ComponentRegistry::Register<CameraShaker>("CameraShaker");
    // RecoilEffect is registered but not its base CameraEffect, which is abstract and cannot be
    // created.
    DataAssetRegistry::Register<RecoilEffect>("RecoilEffect");
}

}  // namespace zr
