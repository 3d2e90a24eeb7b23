/*
 * Supplies a bot's weapon grip to the shared IK base and eases its look weight on the body pass.
 * The look needs the target controller; without one the weight only fades towards zero.
 */
#include "game/bots/BotIKController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "game/bots/BotWeapon.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/weapons/zr_GunInfo.h"

namespace zr {

void BotIKController::Init(BotWeapon& weapon, const zr_GunInfo& weaponData) {
    IKController::Init(weapon.LeftHandPoint.Get(), weaponData.Type != GunType::Pistol);
}

void BotIKController::Init(BotTargetController& targetController) { _targetController = &targetController; }

void BotIKController::OnBodyIK() {
    Animator* animator = _animator.Get();
    if (!animator) return;
    float wanted = 0;
    const BotTargetController* target = _targetController;
    if (target && target->TargetIsVisible && target->Dot > _minLookDot && target->Target) {
        if (GameObject* aim = target->Target->AimTarget.Get()) {
            // Updated only while the target qualifies, so the fade-out keeps looking at the last
            // position instead of jumping.
            _lookPosition = aim->transform().position();
            wanted = _weight;
        }
    }
    // Closes a share of the gap: at speed 4 and a wanted weight of 1, frames of 0.05 s go from 0
    // to 0.2, then 0.36. The clamp stops a long frame from overshooting.
    _currentWeight += (wanted - _currentWeight) * std::clamp(Time::deltaTime() * _weightChangeSpeed, 0.0f, 1.0f);
    animator->SetLookAtWeight(_currentWeight, _bodyWeight, _headWeight, 1.0f, 0.5f);
    animator->SetLookAtPosition(_lookPosition);
}

void BotIKController::Deserialize(const FieldReader& in) {
    in.Read("_weight", _weight);
    in.Read("_bodyWeight", _bodyWeight);
    in.Read("_headWeight", _headWeight);
    in.Read("_minLookDot", _minLookDot);
    in.Read("_weightChangeSpeed", _weightChangeSpeed);
}

}  // namespace zr
