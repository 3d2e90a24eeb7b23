/*
 * Holds the target state and announces its changes; state is written before an event is raised,
 * because listeners read it during the call.
 */
#include "game/bots/behaviour/BotTargetController.h"

#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/BotsManager.h"

namespace zr {

void BotTargetController::SetTarget(std::shared_ptr<RoomMember> target) {
    // Null is ignored rather than clearing the target; ResetTarget does that.
    if (!target) return;
    Target = std::move(target);
    TargetExists = true;
    Set.Raise();
    _botsManager->Events.FireSomeoneSetTarget(*_botController, *Target);
}

void BotTargetController::ResetTarget() {
    TargetExists = false;
    TargetIsVisible = false;
    // The behaviour controller scores its actions inside this call, so both flags must already be
    // false.
    Reset.Raise();
}

void BotTargetController::TryReset(const RoomMember& possibleTarget) {
    if (TargetExists && Target.get() == &possibleTarget) ResetTarget();
}

void BotTargetController::Update() {
    // Dot keeps its last value while the target is hidden or its object is gone. It is 1 with the
    // target dead ahead, 0 at a right angle and -1 behind.
    if (!TargetIsVisible || !Target) return;
    GameObject* root = Target->Transform.Get();
    if (!root) return;
    const Transform& self = _botController->transform();
    const glm::vec3 direction = botmath::SafeNormalize(root->transform().position() - self.position());
    Dot = glm::dot(direction, self.forward());
}

}  // namespace zr
