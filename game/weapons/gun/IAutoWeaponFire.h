// The auto-shoot of the player's options: asked each frame whether the gun should fire now.
#pragma once

namespace zr {

class IAutoWeaponFire {
public:
    virtual ~IAutoWeaponFire() = default;
    virtual bool Fire() = 0;
};

}  // namespace zr
