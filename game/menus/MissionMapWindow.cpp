/*
 * Hooks up the map buttons when the window is created and passes the chosen index to MissionWindow
 * inside MissionWindowSettings.
 */
#include "game/menus/MissionMapWindow.h"

#include "engine/assets/FieldReader.h"
#include "game/menus/MapAvailability.h"
#include "game/menus/MissionWindow.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"

namespace zr {

void MissionMapWindow::OnCreate() {
    // The position in _mapButtons is the map index, so the button of an absent map is hidden
    // rather than removed; that keeps the later indices right.
    for (int map = 0; map < static_cast<int>(_mapButtons.size()); ++map) {
        SetShown(_mapButtons[map], MapAvailability::IsMapAvailable(map));
        _taps.push_back(BindClick(_mapButtons[map], [this, map] { OnMapSelect(map); }));
    }
}

void MissionMapWindow::OnMapSelect(int mapIndex) {
    if (WindowManager* manager = WindowManager::Instance())
        manager->ShowWindow<MissionWindow>(WindowShowSettings(MissionWindowSettings{mapIndex}));
}

void MissionMapWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.RefArray("_mapButtons", _mapButtons);
}

}  // namespace zr
