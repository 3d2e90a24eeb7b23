// Poses an animated character's hands and body on its animator's IK pass: on the hands layer
// the left hand is pinned to the weapon's left-hand point while the weapon is two-handed; on
// the body layer a step that kinds of character fill in (the player's does nothing).
#pragma once

#include "engine/anim/AnimatorIKReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class Animator;

class IKController : public Component, public AnimatorIKReceiver {
public:
    static constexpr int BodyLayer = 0;
    static constexpr int HandsLayer = 1;

    void Init(GameObject* leftHandPoint, bool twoHandedWeapon);
    bool twoHandedWeapon() const { return _twoHandedWeapon; }
    GameObject* leftHandPoint() const { return _leftHandPoint.Get(); }

    void OnAnimatorIK(int layer) override;

protected:
    void Awake() override;
    // The body step of the IK pass; nothing for the player.
    virtual void OnBodyIK() {}

    Handle<Animator> _animator;
    Handle<GameObject> _leftHandPoint;
    bool _twoHandedWeapon = false;
};

}  // namespace zr
