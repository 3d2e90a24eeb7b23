// What every first-person gun has, whatever its fire logic: its weapon record and active tier,
// its id, the rounds in its magazine and whether it aims or fires.
#pragma once

#include "engine/core/Component.h"
#include "game/weapons/GunUpgradeParameters.h"
#include "game/weapons/zr_GunInfo.h"
#include "kit/weapons/IAnimatedWeapon.h"

namespace zr {

class zr_GunBase : public Component, public IAnimatedWeapon {
public:
    // The weapon record (the catalogue's, shared: a fire-mode change writes its Type).
    zr_GunInfo* Info = nullptr;
    GunUpgradeParameters CurrentUpgrade;
    int GunID = 0;

    virtual int bulletsLeft() const = 0;
    bool isAiming() const { return _isAiming; }
    bool isFiring() const { return _isFiring; }

protected:
    bool _isAiming = false;
    bool _isFiring = false;
};

}  // namespace zr
