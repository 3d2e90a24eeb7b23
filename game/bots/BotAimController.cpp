/*
 * Turns the bot towards its target a little each frame. Enable chooses the target and hands the
 * turning over between this component and the navigation agent, and the bot's Died event ends the
 * aiming.
 */
#include "game/bots/BotAimController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/bots/BotController.h"
#include "game/bots/BotMath.h"
#include "game/gunplay/gun/EffectRotations.h"

namespace zr {

void BotAimController::Init(BotController& botController, NavAgent* navigationAgent) {
    _navigationAgent = navigationAgent;
    _died = botController.Died.Scoped([this](BotController&) { _isActive = false; });
}

void BotAimController::Enable(bool state, GameObject* target) {
    _isActive = state;
    // Only one of the two may turn the body, or they would overwrite each other's rotation.
    if (NavAgent* agent = _navigationAgent.Get()) agent->updateRotation = !state;
    _target = target;
}

void BotAimController::Update() {
    GameObject* target = _target.Get();
    if (!_isActive || !target) return;
    Transform& self = transform();
    const glm::vec3 direction = botmath::SafeNormalize(target->transform().position() - self.position());
    // A target at the bot's own position gives no direction to look along, so the rotation is
    // kept.
    if (direction == glm::vec3(0.0f)) return;
    const glm::quat look = LookRotation(direction);
    // The share of the remaining turn is frame time times speed: at speed 8, a 0.02 s frame covers
    // 0.16 of it. The clamp stops a 0.2 s frame, which gives 1.6, from turning past the target.
    self.SetRotation(
        glm::slerp(self.rotation(), look, std::clamp(Time::deltaTime() * _rotationSpeed, 0.0f, 1.0f)));
}

void BotAimController::Deserialize(const FieldReader& in) {
    in.Read("_rotationSpeed", _rotationSpeed);
}

}  // namespace zr
