// The kit's weapon animation data as this game's weapon models carry it. The weapon clips call
// events for sounds, ammunition counters and effects (PlayReloadPart1Sound, AddAmmo,
// ReloadToIdle, AddShotgunAmmo, AddProjectile, ...) that this game does through the gun and the
// kit's animation instead; they all land here and do nothing.
#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "kit/weapons/WeaponAnimationData.h"

namespace zr {

class zr_WeaponAnimationData : public WeaponAnimationData, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent&) override {}
};

}  // namespace zr
