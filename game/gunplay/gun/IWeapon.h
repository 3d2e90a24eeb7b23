// A weapon's own fire logic, replacing the gun's built-in routines: set up with its gun, then
// told of each press of the fire control and of each frame it is held.
#pragma once

namespace zr {

class GameObject;
class zr_Gun;
struct BulletData;

class IWeapon {
public:
    virtual ~IWeapon() = default;
    virtual void Initialize(zr_Gun& gun) = 0;
    virtual void OnFireDown() = 0;
    virtual void OnFire() = 0;
    // A remote copy's shot, drawn on its third-person gun; offline matches have none.
    virtual void TPFire(GameObject* /*networkGun*/, const BulletData& /*data*/) {}
};

}  // namespace zr
