/*
 * Works out which state a mission is in, then draws and starts it accordingly. GetState depends on
 * nothing but its arguments, and its result is what Init takes and stores with the map and mission
 * indices. OnClick later acts on those stored values, so Init has to run again whenever the state
 * changes.
 */
#include "game/menus/MissionItem.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "game/gunplay/audio/zr_AudioController.h"
#include "game/localization/LocalizationController.h"
#include "game/match/BattleData.h"
#include "game/ui/UiHelpers.h"

namespace zr {

// With missions 0 and 1 completed, mission 2 is Available in the normal view and Lock in the
// valiant one, mission 1 is ValiantModeLock or ValiantModeAvailable, and mission 3 is Lock in
// both. Buying all missions opens mission 3 in the normal view, but valiant still needs it
// completed.
MissionItemState MissionItem::GetState(int missionIndex, const std::vector<int>& completedMissions,
                                       bool allMissionsBought, bool valiantView) {
    auto done = [&](int mission) {
        return std::find(completedMissions.begin(), completedMissions.end(), mission) != completedMissions.end();
    };
    const bool available = missionIndex == 0 || allMissionsBought || done(missionIndex - 1);
    if (!available) return MissionItemState::Lock;
    if (!done(missionIndex)) return valiantView ? MissionItemState::Lock : MissionItemState::Available;
    return valiantView ? MissionItemState::ValiantModeAvailable : MissionItemState::ValiantModeLock;
}

void MissionItem::Awake() {
    _tap = BindClick(_button, [this] { OnClick(); });
}

void MissionItem::Init(const MissionItemColors& colors, MissionItemState state, int mapIndex, int missionIndex) {
    _state = state;
    _mapIndex = mapIndex;
    _missionIndex = missionIndex;
    // ValiantModeLock gets no lock mark, though OnClick refuses it just as it does Lock.
    SetShown(_lockMark, state == MissionItemState::Lock);
    SetText(_number, std::to_string(missionIndex + 1));
    SetText(_description, LocalizationController::Get("ui.mode.mission"));
    if (_tile) _tile->SetColor(colors.Icon);
    for (const Handle<Label>& label : {_number, _description})
        if (label) label->SetColor(colors.Text);
}

void MissionItem::OnClick() {
    if (_state == MissionItemState::Lock || _state == MissionItemState::ValiantModeLock) return;
    // The music fades out while the match loads.
    if (zr_AudioController* audio = zr_AudioController::Instance()) audio->StopBackground();
    BattleData::StartBattle(GameMode::MS, _mapIndex, _missionIndex, _state == MissionItemState::ValiantModeAvailable);
}

void MissionItem::Deserialize(const FieldReader& in) {
    in.Ref("_button", _button);
    in.Ref("_tile", _tile);
    in.Ref("_lockMark", _lockMark);
    in.Ref("_number", _number);
    in.Ref("_description", _description);
}

}  // namespace zr
