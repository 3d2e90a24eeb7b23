/*
 * Registers the controller of the in-match markers and its three marker kinds under the strings
 * that scene and prefab data use, so a string changed here must change in that data too.
 */
#include "game/ui/indicators/IndicatorsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/ui/indicators/AllyHealthBarIndicator.h"
#include "game/ui/indicators/DeadBodyIndicator.h"
#include "game/ui/indicators/EnemyHealthBarIndicator.h"
#include "game/ui/indicators/IndicatorsController.h"

namespace zr {

void RegisterIndicatorsTypes() {
    ComponentRegistry::Register<IndicatorsController>("IndicatorsController");
    ComponentRegistry::Register<AllyHealthBarIndicator>("AllyHealthBarIndicator");
    ComponentRegistry::Register<EnemyHealthBarIndicator>("EnemyHealthBarIndicator");
    ComponentRegistry::Register<DeadBodyIndicator>("DeadBodyIndicator");
}

}  // namespace zr
