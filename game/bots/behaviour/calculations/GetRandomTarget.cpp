/*
 * Draws one enemy from the bot's current enemy list and makes it the target, but only while no
 * target exists.
 */
#include "game/bots/behaviour/calculations/GetRandomTarget.h"

#include "engine/core/Random.h"
#include "game/bots/BotController.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/match/RoomMembersController.h"

namespace zr {

void GetRandomTarget::UpdateInner() {
    RoomMembersController* members = _botsManager->RoomMembers();
    if (_targetController->TargetExists || !members || !_botController->RoomMember) return;
    const std::vector<RoomMember*> enemies = members->GetEnemies(_botController->RoomMember->Id);
    // An empty list must leave here, as there would be no valid index to draw.
    if (enemies.empty()) return;
    // Range gets the list size as its upper bound, so that bound has to be exclusive: three
    // enemies need an index of 0 to 2.
    const RoomMember* pick =
        enemies[static_cast<std::size_t>(Random::Range(0, static_cast<int>(enemies.size())))];
    _targetController->SetTarget(members->Find(pick->Id));
}

}  // namespace zr
