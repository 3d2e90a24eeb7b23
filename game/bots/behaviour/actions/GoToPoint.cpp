/*
 * Sends the bot's navigation agent towards the spawn point once, when the action starts. The
 * destination is the point's position at that moment and is not refreshed here.
 */
#include "game/bots/behaviour/actions/GoToPoint.h"

#include "engine/assets/FieldReader.h"
#include "engine/nav/NavAgent.h"
#include "game/bots/BotController.h"

namespace zr {

void GoToPoint::Start() {
    BotAction::Start();
    NavAgent* agent = _botController->NavigationAgent.Get();
    GameObject* point = _botController->SpawnPoint.Get();
    // Without an agent or a spawn point the base action still starts, but the bot gets no
    // destination.
    if (!agent || !point) return;
    agent->SetDestination(point->transform().position());
    agent->stoppingDistance = _stopDistance;
}

void GoToPoint::Deserialize(const FieldReader& in) {
    BotAction::Deserialize(in);
    in.Read("_stopDistance", _stopDistance);
}

}  // namespace zr
