// One hit box of a player's body: the humanoid bone it sits on, how much a hit there counts
// (10 on the head, 1 elsewhere) and its collider.
#pragma once

#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Handle.h"

namespace zr {

class Collider;

struct BodyHitBox {
    static constexpr float kHeadMultiplier = 10;

    int Bone = 0;  // a HumanBodyBones number: 0 hips, 7 spine, 8 chest, 10 head, ...
    float DamageMultiplier = 1;
    Handle<Collider> collider;

    bool isHead() const { return Bone == static_cast<int>(HumanBodyBones::Head); }
    // The head and the chest are under the armour; limbs and the spine are not.
    bool isArmoured() const { return isHead() || Bone == static_cast<int>(HumanBodyBones::Chest); }
    static float MultiplierFor(int bone) {
        return bone == static_cast<int>(HumanBodyBones::Head) ? kHeadMultiplier : 1;
    }
};

}  // namespace zr
