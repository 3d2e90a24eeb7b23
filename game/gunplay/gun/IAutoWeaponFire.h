// The auto-shoot of the player's options: asked each frame whether the gun should fire now, and
// told which weapon the player has drawn.
#pragma once

namespace zr {

class IAutoWeaponFire {
public:
    virtual ~IAutoWeaponFire() = default;
    virtual bool Fire() = 0;
    virtual void OnChangeWeapon(int gunId) = 0;
};

}  // namespace zr
