/*
 * Ties the effect component classes to the strings by which data names them. RegisterEffectsTypes
 * has to run before a prefab or scene that uses one of these names is loaded.
 */
#include "game/gunplay/effects/EffectsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/gunplay/effects/BlinkingText.h"
#include "game/gunplay/effects/DecalDestroyer.h"
#include "game/gunplay/effects/Destroy.h"
#include "game/gunplay/effects/DestroyAfter.h"
#include "game/gunplay/effects/DestroyExplosion.h"
#include "game/gunplay/effects/FadeAway.h"
#include "game/gunplay/effects/LightFlickering.h"
#include "game/gunplay/effects/ShadowCastToggler.h"

namespace zr {

void RegisterEffectsTypes() {
    // The strings are keys into saved data: if a class is renamed its string must stay, or data
    // holding the old name no longer finds it.
    ComponentRegistry::Register<DecalDestroyer>("DecalDestroyer");
    ComponentRegistry::Register<DestroyAfter>("DestroyAfter");
    ComponentRegistry::Register<DestroyExplosion>("DestroyExplosion");
    ComponentRegistry::Register<Destroy>("Destroy");
    ComponentRegistry::Register<FadeAway>("FadeAway");
    ComponentRegistry::Register<LightFlickering>("LightFlickering");
    ComponentRegistry::Register<ShadowCastToggler>("ShadowCastToggler");
    ComponentRegistry::Register<BlinkingText>("BlinkingText");
}

}  // namespace zr
