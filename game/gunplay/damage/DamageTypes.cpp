/*
 * Registers the damage components under string keys, so that they can be looked up by name.
 */
#include "game/gunplay/damage/DamageTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/gunplay/damage/ArmorManager.h"
#include "game/gunplay/damage/PlayerHealthHud.h"
#include "game/gunplay/damage/zr_AIHitBox.h"
#include "game/gunplay/damage/zr_BodyPart.h"
#include "game/gunplay/damage/zr_BodyPartManager.h"
#include "game/gunplay/damage/zr_ExplosionDamage.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"

namespace zr {

// The keys are plain strings spelled like the classes. Renaming a class does not change its key,
// and changing a key breaks the data that still uses the old one.
void RegisterDamageTypes() {
    ComponentRegistry::Register<zr_AIHitBox>("zr_AIHitBox");
    ComponentRegistry::Register<zr_BodyPart>("zr_BodyPart");
    ComponentRegistry::Register<zr_BodyPartManager>("zr_BodyPartManager");
    ComponentRegistry::Register<zr_PlayerHealthManager>("zr_PlayerHealthManager");
    ComponentRegistry::Register<ArmorManager>("ArmorManager");
    ComponentRegistry::Register<zr_ExplosionDamage>("zr_ExplosionDamage");
    ComponentRegistry::Register<PlayerHealthHud>("PlayerHealthHud");
}

}  // namespace zr
