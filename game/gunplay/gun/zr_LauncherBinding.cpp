/*
 * Turns a fire press into the gun's ordinary grenade throw.
 */
#include "game/gunplay/gun/zr_LauncherBinding.h"

#include "game/gunplay/gun/zr_Gun.h"

namespace zr {

void zr_LauncherBinding::OnFireDown() {
    if (_gun) _gun->GrenadeFire(false);
}

}  // namespace zr
