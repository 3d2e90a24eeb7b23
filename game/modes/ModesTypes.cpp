/*
 * Fills the component registry with three types, each under its own class name, and connects AI
 * hit boxes to the kill feed's icon names.
 */
#include "game/modes/ModesTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/gunplay/damage/zr_AIHitBox.h"
#include "game/modes/zr_FreeForAll.h"
#include "game/modes/zr_TeamDeathMatch.h"
#include "kit/killfeed/KillFeed.h"

namespace zr {

void RegisterModesTypes() {
    ComponentRegistry::Register<zr_AIShooterHealth>("zr_AIShooterHealth");
    ComponentRegistry::Register<zr_FreeForAll>("zr_FreeForAll");
    ComponentRegistry::Register<zr_TeamDeathMatch>("zr_TeamDeathMatch");
    // The lambda asks KillFeed at each call and holds no copy.
    zr_AIHitBox::SetCustomIconNameSource([](int index) { return KillFeed::CustomIconName(index); });
}

}  // namespace zr
