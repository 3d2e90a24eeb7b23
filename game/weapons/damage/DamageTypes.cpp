/*
 * Registers zr_AIHitBox under its class name, so prefabs and scenes can name it.
 */
#include "game/weapons/damage/DamageTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/weapons/damage/zr_AIHitBox.h"

namespace zr {

void RegisterDamageTypes() {
    ComponentRegistry::Register<zr_AIHitBox>("zr_AIHitBox");
}

}  // namespace zr
