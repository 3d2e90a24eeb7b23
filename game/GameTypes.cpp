/*
 * Gathers the type registration of the whole game in one call. RegisterGameTypes holds no state
 * and runs one function from each module's header in turn, so a new module needs both its include
 * and its call here.
 */
#include "game/GameTypes.h"

#include "game/bots/BotsTypes.h"
#include "game/localization/LocalizationTypes.h"
#include "game/match/MatchTypes.h"
#include "game/match/combat/CombatTypes.h"
#include "game/match/hud/HudTypes.h"
#include "game/match/missions/MissionsTypes.h"
#include "game/menus/MenusTypes.h"
#include "game/menus/ResultsScreenTrigger.h"
#include "game/profile/ProfileTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/startup/StartupTypes.h"
#include "game/ui/UiTypes.h"
#include "game/ui/indicators/IndicatorsTypes.h"
#include "game/weapons/WeaponsTypes.h"
#include "game/weapons/audio/AudioTypes.h"
#include "game/weapons/autoaim/AutoAimTypes.h"
#include "game/weapons/damage/DamageTypes.h"
#include "game/weapons/effects/EffectsTypes.h"
#include "game/weapons/gun/GunTypes.h"
#include "game/weapons/player/PlayerTypes.h"
#include "game/weapons/recoil/RecoilTypes.h"
#include "game/weapons/sight/SightTypes.h"
#include "kit/KitTypes.h"

namespace zr {

void RegisterGameTypes() {
    // The kit goes first because the game's types stand on it.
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
    RegisterCombatTypes();
    RegisterAutoAimTypes();
    RegisterHudTypes();
    RegisterMissionsTypes();
    RegisterUiTypes();
    RegisterIndicatorsTypes();
    RegisterServicesTypes();
    RegisterProfileTypes();
    RegisterMenusTypes();
    // Installs a trigger instead of registering a module's types, and runs after all the
    // registrations above.
    InstallResultsScreenTrigger();
}

}  // namespace zr
