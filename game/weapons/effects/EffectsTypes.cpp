/*
 * Ties each effect class to the string under which ComponentRegistry knows it.
 */
#include "game/weapons/effects/EffectsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/weapons/effects/BlinkingText.h"
#include "game/weapons/effects/DecalDestroyer.h"
#include "game/weapons/effects/Destroy.h"
#include "game/weapons/effects/DestroyAfter.h"
#include "game/weapons/effects/DestroyExplosion.h"
#include "game/weapons/effects/FadeAway.h"
#include "game/weapons/effects/LightFlickering.h"
#include "game/weapons/effects/ShadowCastToggler.h"

namespace zr {

// Prefabs and scenes refer to these strings, so a renamed class must keep its string or stored
// data no longer finds it. TimedDestruction has no entry because it is abstract and serves only as
// a base.
void RegisterEffectsTypes() {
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
