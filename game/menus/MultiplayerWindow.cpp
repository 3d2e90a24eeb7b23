/*
 * Fills the match items from the game data, hides those that cannot be played and starts the match
 * of the one tapped. A tap travels from the button to MultiplayerItem::Click, which raises
 * OnMapClicked with the item's map and mode, and the window's handler passes both to BattleData.
 * The item holds its button subscription and the window holds one per item.
 */
#include "game/menus/MultiplayerWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/gunplay/audio/zr_AudioController.h"
#include "game/localization/LocalizationController.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/menus/MapAvailability.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void MultiplayerItem::Awake() {
    _tap = BindClick(_button, [this] { Click(); });
}

void MultiplayerItem::Fill() {
    const auto& scenes = zr_GameData::Instance()->AllScenes;
    // An index outside the game data leaves the label and the picture as they were built.
    if (mapIndex < 0 || mapIndex >= static_cast<int>(scenes.size())) return;
    const auto& map = scenes[static_cast<std::size_t>(mapIndex)];
    SetText(_mapName, LocalizationController::Get(map.ShowName));
    if (_preview) _preview->SetSprite(map.Preview);
}

void MultiplayerItem::Click() {
    if (_clickSound) _clickSound->Play();
    OnMapClicked.Raise(mapIndex, mode);
}

void MultiplayerItem::Deserialize(const FieldReader& in) {
    // The mode is stored by name; an unknown one is reported and the field keeps its earlier
    // value, FFA by default.
    if (std::string name; in.Read("mode", name)) {
        if (auto known = GameModeFromName(name))
            mode = *known;
        else
            in.ReportWrongValue("mode", name);
    }
    in.Read("mapIndex", mapIndex);
    in.Ref("_button", _button);
    in.Ref("_mapName", _mapName);
    in.Ref("_preview", _preview);
    in.Ref("_clickSound", _clickSound);
}

void MultiplayerWindow::OnCreate() {
    for (auto& item : maps) {
        if (!item) continue;
        item->Fill();
        // Items of unavailable maps are switched off, not removed, so the list keeps its entries.
        item->gameObject().SetActive(MapAvailability::IsMapAvailable(item->mapIndex));
        _clicks.push_back(item->OnMapClicked.Scoped([this](int map, GameMode mode) { OnMapClicked(map, mode); }));
    }
}

void MultiplayerWindow::OnMapClicked(int mapIndex, GameMode mode) {
    // The music fades out while the match loads.
    if (zr_AudioController* audio = zr_AudioController::Instance()) audio->StopBackground();
    // Mission indices count from zero, so -1 names none; the last argument is the flag MissionItem
    // sets for valiant missions.
    BattleData::StartBattle(mode, mapIndex, -1, false);
}

void MultiplayerWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.RefArray("maps", maps);
}

}  // namespace zr
