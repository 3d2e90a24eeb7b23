/*
 * Holds what the bot knows of its target and tells listeners when that changes. Sight time is not
 * pushed by whoever sets the flags: Update notices changes by comparing the visible target with
 * the one it last timed, so it has to run every frame.
 */
#include "game/bots/behaviour/BotTargetController.h"

#include "engine/core/Time.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/bots/BotsManager.h"

namespace zr {

void BotTargetController::SetTarget(std::shared_ptr<RoomMember> target) {
    if (!target) return;
    Target = std::move(target);
    TargetExists = true;
    if (GameObject* root = Target->Transform.Get()) LastKnownPosition = root->transform().position();
    Set.Raise();
    _botsManager->Events.FireSomeoneSetTarget(*_botController, *Target);
}

void BotTargetController::ResetTarget() {
    // Both flags are cleared before the event, because the behaviour controller rescores its
    // actions inside Raise and must see no target.
    TargetExists = false;
    TargetIsVisible = false;
    Reset.Raise();
}

void BotTargetController::TryReset(const RoomMember& possibleTarget) {
    if (TargetExists && Target.get() == &possibleTarget) ResetTarget();
}

float BotTargetController::SecondsInSight() const {
    // After a change of target this gives 0 until Update has started timing the new one.
    if (!TargetIsVisible || !Target || _inSight != Target.get()) return 0;
    return Time::time() - _inSightSince;
}

void BotTargetController::Update() {
    GameObject* root = TargetIsVisible && Target ? Target->Transform.Get() : nullptr;
    if (!root) {
        _inSight = nullptr;
        return;
    }
    if (_inSight != Target.get()) {
        _inSight = Target.get();
        _inSightSince = Time::time();
    }
    const Transform& self = _botController->transform();
    LastKnownPosition = root->transform().position();
    const glm::vec3 direction = botmath::SafeNormalize(LastKnownPosition - self.position());
    Dot = glm::dot(direction, self.forward());
}

}  // namespace zr
