/*
 * Feeds the animator its left-hand target on the IK pass. Init stores the weapon's point and grip,
 * and OnAnimatorIK reads them on the hands layer; layers other than the two named are ignored.
 */
#include "game/gunplay/player/IKController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace zr {

void IKController::Awake() { _animator = GetComponent<Animator>(); }

void IKController::Init(GameObject* leftHandPoint, bool twoHandedWeapon) {
    _leftHandPoint = leftHandPoint;
    _twoHandedWeapon = twoHandedWeapon;
}

void IKController::OnAnimatorIK(int layer) {
    Animator* animator = _animator.Get();
    if (!animator) return;
    if (layer == BodyLayer) {
        OnBodyIK();
        return;
    }
    if (layer != HandsLayer) return;
    const GameObject* point = _leftHandPoint.Get();
    // Full pull needs both a two-handed weapon and a live point; zero is still written without
    // them, so an earlier pull does not linger.
    const float weight = _twoHandedWeapon && point ? 1.0f : 0.0f;
    animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, weight);
    animator->SetIKRotationWeight(AvatarIKGoal::LeftHand, weight);
    if (!point) return;
    animator->SetIKPosition(AvatarIKGoal::LeftHand, point->transform().position());
    animator->SetIKRotation(AvatarIKGoal::LeftHand, point->transform().rotation());
}

}  // namespace zr
