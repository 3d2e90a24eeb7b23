// The fire logic of grenade launchers and rocket launchers: a press launches the loaded round
// through the gun's grenade path; holding the control does nothing more.
#pragma once

#include "game/gunplay/gun/WeaponBinding.h"

namespace zr {

class zr_LauncherBinding : public WeaponBinding {
public:
    void Initialize(zr_Gun& gun) override { _gun = &gun; }
    void OnFireDown() override;
    void OnFire() override {}

private:
    zr_Gun* _gun = nullptr;
};

}  // namespace zr
