/*
 * Holds the menu state as one static record behind plain getters and setters, so it can be used
 * without any object in the scene.
 */
#include "kit/room/RoomMenu.h"

#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct State {
    bool locked = true;
    float weaponFov = 60;
};

State& TheState() {
    static State* state = [] {
        auto* s = new State();
        // Assigns defaults in place, so the pointer kept above stays valid.
        StaticState::Register([s] { *s = State(); });
        return s;
    }();
    return *state;
}

}  // namespace

bool RoomMenu::IsCursorLocked() { return TheState().locked; }
void RoomMenu::SetCursorLocked(bool locked) { TheState().locked = locked; }
float RoomMenu::WeaponCameraFov() { return TheState().weaponFov; }
void RoomMenu::SetWeaponCameraFov(float degrees) { TheState().weaponFov = degrees; }

}  // namespace zr
