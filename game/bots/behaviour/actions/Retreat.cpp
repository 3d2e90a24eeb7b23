/*
 * Moves the bot away from its target in legs, choosing a new leg when the last is nearly walked,
 * and optionally keeps gun and aim enabled from Start to Stop. Start and Stop must pair up, since
 * Stop undoes what Start enabled.
 */
#include "game/bots/behaviour/actions/Retreat.h"

#include "engine/assets/FieldReader.h"
#include "engine/nav/NavAgent.h"
#include "game/bots/BotAimController.h"
#include "game/bots/BotController.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/bots/behaviour/NavPoints.h"
#include "game/bots/zr_AIAnimation.h"

namespace zr {

void Retreat::Start() {
    BotAction::Start();
    // UpdateInner leaves a path alone while over 0.5 metres remain, even one set by the previous
    // action, so the first leg is forced here.
    BackOff();
    if (!_shoot) return;
    if (BotWeaponController* weapon = _botController->WeaponController.Get()) weapon->EnableShooting(true);
    if (BotAimController* aim = _botController->AimController.Get())
        aim->Enable(true, _targetController->Target ? _targetController->Target->AimTarget.Get() : nullptr);
}

void Retreat::UpdateInner() {
    BotAction::UpdateInner();
    const NavAgent* agent = _botController->NavigationAgent.Get();
    if (agent && agent->hasPath() && agent->remainingDistance() > 0.5f) return;
    BackOff();
}

void Retreat::Stop() {
    BotAction::Stop();
    // Without _shoot, Start enabled nothing, so gun, aim and pose are left untouched.
    if (!_shoot) return;
    if (zr_AIAnimation* animation = _botController->AnimationController.Get())
        animation->SetUpperState(zr_AIAnimation::UpperState::Idle);
    if (BotWeaponController* weapon = _botController->WeaponController.Get()) weapon->EnableShooting(false);
    if (BotAimController* aim = _botController->AimController.Get()) aim->Enable(false, nullptr);
}

void Retreat::BackOff() {
    NavAgent* agent = _botController->NavigationAgent.Get();
    const GameObject* root = _targetController->Target ? _targetController->Target->Transform.Get() : nullptr;
    if (!agent || !root) return;
    const glm::vec3 self = _botController->transform().position();
    // With the bot at x = 10 and the target at x = 4, the bot heads towards +x, turned by up to 50
    // degrees, for 4 to 8 metres by default; the 6 metre gap gives only the direction.
    if (auto point = navpoints::Away(self, self - root->transform().position(), _angle, _fromToDistance)) {
        agent->stoppingDistance = 0;
        agent->SetDestination(*point);
    }
}

void Retreat::Deserialize(const FieldReader& in) {
    BotAction::Deserialize(in);
    ReadFromTo(in, "_fromToDistance", _fromToDistance);
    in.Read("_angle", _angle);
    in.Read("_shoot", _shoot);
}

}  // namespace zr
