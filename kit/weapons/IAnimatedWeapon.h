// What the kit's weapon animation calls back on the weapon it animates: bullets loaded one at a
// time during a bullet-by-bullet reload, the end of that reload, and the release of a thrown
// projectile when the throw is timed by the animation.
#pragma once

namespace zr {

class IAnimatedWeapon {
public:
    virtual ~IAnimatedWeapon() = default;
    virtual void AddBullet(int count) = 0;
    virtual void FinishShotgunReload() = 0;
    virtual void ReleaseProjectile() {}
};

}  // namespace zr
