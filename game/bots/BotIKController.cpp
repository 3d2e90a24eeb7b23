#include "game/bots/BotIKController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "game/bots/BotWeapon.h"
#include "game/bots/behaviour/BotTargetController.h"
#include "game/weapons/zr_GunInfo.h"

namespace zr {

void BotIKController::Awake() {
    _animator = GetComponent<Animator>();
}

void BotIKController::Init(BotWeapon& weapon, const zr_GunInfo& weaponData) {
    _leftHandPoint = weapon.LeftHandPoint;
    _twoHanded = weaponData.Type != GunType::Pistol;
}

void BotIKController::Init(BotTargetController& targetController) {
    _targetController = &targetController;
}

void BotIKController::OnAnimatorIK(int layer) {
    Animator* animator = _animator.Get();
    if (!animator) return;
    if (layer == kHandsLayer) PinLeftHand(*animator);
    if (layer == kBodyLayer) LookAtTarget(*animator);
}

void BotIKController::PinLeftHand(Animator& animator) {
    GameObject* point = _leftHandPoint.Get();
    const float weight = _twoHanded && point ? 1.0f : 0.0f;
    animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, weight);
    animator.SetIKRotationWeight(AvatarIKGoal::LeftHand, weight);
    if (!point) return;
    animator.SetIKPosition(AvatarIKGoal::LeftHand, point->transform().position());
    animator.SetIKRotation(AvatarIKGoal::LeftHand, point->transform().rotation());
}

void BotIKController::LookAtTarget(Animator& animator) {
    float wanted = 0;
    const BotTargetController* target = _targetController;
    if (target && target->TargetIsVisible && target->Dot > _minLookDot && target->Target) {
        if (GameObject* aim = target->Target->AimTarget.Get()) {
            _lookPosition = aim->transform().position();
            wanted = _weight;
        }
    }
    _currentWeight +=
        (wanted - _currentWeight) * std::clamp(Time::deltaTime() * _weightChangeSpeed, 0.0f, 1.0f);
    animator.SetLookAtWeight(_currentWeight, _bodyWeight, _headWeight, 1.0f, 0.5f);
    animator.SetLookAtPosition(_lookPosition);
}

void BotIKController::Deserialize(const FieldReader& in) {
    in.Read("_weight", _weight);
    in.Read("_bodyWeight", _bodyWeight);
    in.Read("_headWeight", _headWeight);
    in.Read("_minLookDot", _minLookDot);
    in.Read("_weightChangeSpeed", _weightChangeSpeed);
}

}  // namespace zr
