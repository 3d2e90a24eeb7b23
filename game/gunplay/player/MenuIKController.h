// The hands of the main menu's display character on the weapon shown: two-handed, with the
// animator's "Primary" pose, for anything but a pistol; the left hand on the weapon's point.
#pragma once

#include "game/gunplay/player/IKController.h"

namespace zr {

class zr_Gun;

class MenuIKController : public IKController {
public:
    const int primaryParameterId;

    MenuIKController();
    void Init(zr_Gun& weapon);
};

}  // namespace zr
