// Wires the local player's kit rig to the game: the look takes the player's sensitivities (the
// aiming one while the gun aims) and, on phones, the touch pad; the first-person hands hold each
// gun drawn (two-handed unless a pistol, a knife or a grenade); the body stops at the end of
// the round.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FirstPersonController;
class FirstPersonLook;
class zr_GunManager;

class zr_PlayerRig : public Component {
public:
    // Whether a weapon of that type is held with both hands.
    static bool IsTwoHanded(int gunType);

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void HoldGun(int index);

    Handle<FirstPersonLook> _look;
    Handle<FirstPersonController> _controller;
    Handle<zr_GunManager> _guns;
    Subscription _weaponChanged, _roundEnd;
};

}  // namespace zr
