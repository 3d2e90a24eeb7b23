/*
 * Makes the bot health and match rule components known to the registry by name, and gives the hit
 * boxes a callback that fetches custom icon names from the kill feed. The registered strings equal
 * the class names.
 */
#include "game/match/combat/CombatTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/match/combat/zr_AIShooterHealth.h"
#include "game/match/combat/zr_FreeForAll.h"
#include "game/match/combat/zr_TeamDeathMatch.h"
#include "game/weapons/damage/zr_AIHitBox.h"
#include "kit/killfeed/KillFeed.h"

namespace zr {

void RegisterCombatTypes() {
    ComponentRegistry::Register<zr_AIShooterHealth>("zr_AIShooterHealth");
    ComponentRegistry::Register<zr_FreeForAll>("zr_FreeForAll");
    ComponentRegistry::Register<zr_TeamDeathMatch>("zr_TeamDeathMatch");
    zr_AIHitBox::SetCustomIconNameSource([](int index) { return KillFeed::CustomIconName(index); });
}

}  // namespace zr
