#include "game/bots/behaviour/BotTargetController.h"

#include <glm/geometric.hpp>

#include "game/bots/BotController.h"
#include "game/bots/BotsManager.h"

namespace zr {

void BotTargetController::SetTarget(std::shared_ptr<RoomMember> target) {
    if (!target) return;
    Target = std::move(target);
    TargetExists = true;
    Set.Raise();
    _botsManager->Events.FireSomeoneSetTarget(*_botController, *Target);
}

void BotTargetController::ResetTarget() {
    TargetExists = false;
    TargetIsVisible = false;
    Reset.Raise();
}

void BotTargetController::TryReset(const RoomMember& possibleTarget) {
    if (TargetExists && Target.get() == &possibleTarget) ResetTarget();
}

void BotTargetController::Update() {
    if (!TargetIsVisible || !Target) return;
    GameObject* root = Target->Transform.Get();
    if (!root) return;
    const Transform& self = _botController->transform();
    const glm::vec3 offset = root->transform().position() - self.position();
    const float length = glm::length(offset);
    const glm::vec3 direction = length > 1e-5f ? offset / length : glm::vec3(0.0f);
    Dot = glm::dot(direction, self.forward());
}

}  // namespace zr
