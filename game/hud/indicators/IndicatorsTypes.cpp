/*
 * Links the marker types to the rest of the game: the bots get one maker function per marker, and
 * the component registry gets each type by name. A maker looks up the controller only when it
 * runs, so registering needs no match interface.
 */
#include "game/hud/indicators/IndicatorsTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/bots/BotIndicatorsController.h"
#include "game/hud/indicators/AllyHealthBarIndicator.h"
#include "game/hud/indicators/DeadBodyIndicator.h"
#include "game/hud/indicators/EnemyHealthBarIndicator.h"
#include "game/hud/indicators/IndicatorsController.h"

namespace zr {
namespace {

// The marker of type T for `bot`, made by the match interface's controller.
template <class T>
void MakeMarker(BotController& bot) {
    // With no controller or no usable template, the bot simply gets no marker.
    if (IndicatorsController* controller = IndicatorsController::Instance())
        if (T* marker = controller->GetIndicator<T>()) marker->Init(bot);
}

}  // namespace

void RegisterIndicatorsTypes() {
    // All three makers share one signature, so the compiler won't catch a swapped order.
    BotIndicatorsController::SetMarkers({MakeMarker<AllyHealthBarIndicator>, MakeMarker<EnemyHealthBarIndicator>,
                                         MakeMarker<DeadBodyIndicator>});
    ComponentRegistry::Register<IndicatorsController>("IndicatorsController");
    ComponentRegistry::Register<AllyHealthBarIndicator>("AllyHealthBarIndicator");
    ComponentRegistry::Register<EnemyHealthBarIndicator>("EnemyHealthBarIndicator");
    ComponentRegistry::Register<DeadBodyIndicator>("DeadBodyIndicator");
}

}  // namespace zr
