/*
 * Scans the bot's enemies for the smallest squared distance and hands the winner to the target
 * controller. It does nothing while a target exists, so it never swaps one target for a nearer
 * one.
 */
#include "game/bots/behaviour/calculations/GetClosestTarget.h"

#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/match/RoomMembersController.h"

namespace zr {

void GetClosestTarget::UpdateInner() {
    RoomMembersController* members = _botsManager->RoomMembers();
    if (_targetController->TargetExists || !members || !_botController->RoomMember) return;
    const glm::vec3 position = _botController->transform().position();
    RoomMember* closest = nullptr;
    float best = 0;
    for (RoomMember* enemy : members->GetEnemies(_botController->RoomMember->Id)) {
        const GameObject* root = enemy->Transform.Get();
        if (!root) continue;
        const float d = botmath::SqrDistance(root->transform().position(), position);
        // The null test lets the first enemy with a root in, whatever best holds. On a tie the
        // earlier enemy stays.
        if (!closest || d < best) {
            closest = enemy;
            best = d;
        }
    }
    // Looked up again by Id because the list holds raw pointers.
    if (closest) _targetController->SetTarget(members->Find(closest->Id));
}

}  // namespace zr
