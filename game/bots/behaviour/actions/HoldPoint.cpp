/*
 * Turns the bot a little further towards the spawn point's facing on each update and keeps its
 * upper body in the HoldPoint state between Start and Stop. A missing spawn point skips only the
 * turn.
 */
#include "game/bots/behaviour/actions/HoldPoint.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "game/bots/BotController.h"
#include "game/bots/zr_AIAnimation.h"

namespace zr {

void HoldPoint::Start() {
    // Picks a sub-action and runs one update at once, so the turn begins in the starting frame.
    SelectSubAction();
    UpdateInner();
    if (zr_AIAnimation* animation = _botController->AnimationController.Get())
        animation->SetUpperState(zr_AIAnimation::UpperState::HoldPoint);
}

void HoldPoint::UpdateInner() {
    BotAction::UpdateInner();
    GameObject* point = _botController->SpawnPoint.Get();
    if (!point) return;
    Transform& self = _botController->transform();
    const glm::quat facing = point->transform().rotation();
    // Each step covers a share of the turn still left, so the bot slows as it lines up: at speed 3
    // and a 0.02 s frame the share is 0.06, or 5.4 of 90 degrees. The clamp stops a frame longer
    // than a third of a second from turning past the goal.
    self.SetRotation(
        glm::slerp(self.rotation(), facing, std::clamp(Time::deltaTime() * _rotationSpeed, 0.0f, 1.0f)));
}

void HoldPoint::Stop() {
    BotAction::Stop();
    if (zr_AIAnimation* animation = _botController->AnimationController.Get())
        animation->SetUpperState(zr_AIAnimation::UpperState::Idle);
}

void HoldPoint::Deserialize(const FieldReader& in) {
    BotAction::Deserialize(in);
    in.Read("_rotationSpeed", _rotationSpeed);
}

}  // namespace zr
