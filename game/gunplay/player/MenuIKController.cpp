/*
 * Derives a two-handed flag from the weapon's type and gives it to both the IK base and the
 * animator.
 */
#include "game/gunplay/player/MenuIKController.h"

#include "engine/anim/Animator.h"
#include "game/gunplay/gun/zr_Gun.h"

namespace zr {

MenuIKController::MenuIKController() : primaryParameterId(Animator::StringToHash("Primary")) {}

void MenuIKController::Init(zr_Gun& weapon) {
    // A weapon without Info counts as one-handed.
    const bool twoHanded = weapon.Info && weapon.Info->Type != GunType::Pistol;
    IKController::Init(weapon.leftHandPoint.Get(), twoHanded);
    if (Animator* animator = _animator.Get())
        if (animator->HasParameter("Primary")) animator->SetBool(primaryParameterId, twoHanded);
}

}  // namespace zr
