/*
 * Gathers the registration of component types into one call: the kit's first, then one function
 * for each area of the game, from startup to menus. Each area keeps its own list of types behind
 * its Register function, so a new area has to be included and called here, or its types stay
 * unknown by name unless something else registers them.
 */
#include "game/GameTypes.h"

#include "game/assists/AutoAimTypes.h"
#include "game/bots/BotsTypes.h"
#include "game/gunplay/audio/AudioTypes.h"
#include "game/gunplay/damage/DamageTypes.h"
#include "game/gunplay/effects/EffectsTypes.h"
#include "game/gunplay/gun/GunTypes.h"
#include "game/gunplay/player/PlayerTypes.h"
#include "game/gunplay/recoil/RecoilTypes.h"
#include "game/gunplay/sight/SightTypes.h"
#include "game/hud/HudTypes.h"
#include "game/hud/indicators/IndicatorsTypes.h"
#include "game/localization/LocalizationTypes.h"
#include "game/match/MatchTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/menus/ResultsScreenTrigger.h"
#include "game/menus/RewardPopupShower.h"
#include "game/missions/MissionsTypes.h"
#include "game/modes/ModesTypes.h"
#include "game/profile/ProfileTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/startup/StartupTypes.h"
#include "game/ui/UiTypes.h"
#include "game/weapons/WeaponsTypes.h"
#include "kit/KitTypes.h"

namespace zr {

void RegisterGameTypes() {
    RegisterKitTypes();
    RegisterStartupTypes();
    RegisterLocalizationTypes();
    RegisterMatchTypes();
    RegisterWeaponsTypes();
    RegisterGunTypes();
    RegisterPlayerTypes();
    RegisterDamageTypes();
    RegisterSightTypes();
    RegisterRecoilTypes();
    RegisterEffectsTypes();
    RegisterAudioTypes();
    RegisterBotsTypes();
    RegisterModesTypes();
    RegisterAutoAimTypes();
    RegisterHudTypes();
    RegisterMissionsTypes();
    RegisterUiTypes();
    RegisterIndicatorsTypes();
    RegisterServicesTypes();
    RegisterProfileTypes();
    RegisterMenusTypes();
    // These two are installers from the menus' own headers, not lists of types. They run after the
    // registrations above, so the types named there are already known when they start.
    InstallResultsScreenTrigger();
    InstallRewardPopupShower();
}

}  // namespace zr
