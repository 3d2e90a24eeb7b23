// The in-match menu's state that the player's rig reads: whether the cursor is locked (the match
// is being played, no menu over it) and the field of view of the weapon camera the options set.
#pragma once

namespace zr {

class RoomMenu {
public:
    static bool IsCursorLocked();
    static void SetCursorLocked(bool locked);
    // Degrees; 60 until the match sets the player's option.
    static float WeaponCameraFov();
    static void SetWeaponCameraFov(float degrees);
};

}  // namespace zr
