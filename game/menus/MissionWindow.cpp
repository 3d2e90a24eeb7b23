/*
 * Shows the missions of whichever map it is opened with, reusing one set of items. OnShow takes
 * the map index, reads the completed missions and refreshes the items. After that the valiant
 * toggle calls RefreshItems with its new value, which works from the same cached list until the
 * next OnShow.
 */
#include "game/menus/MissionWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/match/MissionManager.h"
#include "game/match/zr_GameData.h"
#include "game/profile/PurchaseData.h"
#include "game/ui/ToggleSlider.h"

namespace zr {

void MissionWindow::OnShow(const std::any& windowData) {
    // The pointer form of any_cast gives null for another type instead of throwing.
    const auto* data = std::any_cast<MissionWindowSettings>(&windowData);
    if (!data) {
        Log::Error("[MissionWindow::OnShow] windowData is not MissionWindowSettings");
        return;
    }
    _mapIndex = data->MapIndex;
    if (_valiantModeToggle) {
        // The toggle goes back to the normal view, matching RefreshItems(false) below. This
        // happens before the new subscription is made, so the new handler does not run while
        // _completedMissions still belongs to the previous showing.
        _valiantModeToggle->SetState(false);
        _valiantChanged = _valiantModeToggle->StateChanged.Scoped([this](bool on) { RefreshItems(on); });
    }
    _completedMissions = MissionManager::GetCompleteMissions(_mapIndex);
    const auto& scenes = zr_GameData::Instance()->AllScenes;
    if (_missionIcon && _mapIndex >= 0 && _mapIndex < static_cast<int>(scenes.size()))
        _missionIcon->SetSprite(scenes[static_cast<std::size_t>(_mapIndex)].Preview);
    // Built only while the list is empty; the items are not tied to a map, which RefreshItems
    // hands them through Init.
    if (_items.empty()) CreateItems();
    RefreshItems(false);
}

void MissionWindow::OnHide() {
    _valiantChanged.Reset();
}

void MissionWindow::CreateItems() {
    if (!_itemsContainer) return;
    const int count = static_cast<int>(zr_GameData::Instance()->MissionsData.size());
    for (int i = 0; i < count; ++i) {
        GameObject* object = Resources::Instantiate(_itemTemplate, &_itemsContainer->transform());
        auto* item = object ? object->GetComponent<MissionItem>() : nullptr;
        if (!item) continue;
        object->SetName(Format("Mission {0}", i + 1));
        _items.emplace_back(item);
    }
}

void MissionWindow::RefreshItems(bool valiantView) {
    const bool allBought = PurchaseData::Instance().IsAllMissionsBought();
    for (int i = 0; i < static_cast<int>(_items.size()); ++i) {
        if (!_items[i]) continue;
        const MissionItemState state = MissionItem::GetState(i, _completedMissions, allBought, valiantView);
        // For a state the data gives no colours for, operator[] adds the default, white.
        _items[i]->Init(_itemColors[state], state, _mapIndex, i);
    }
}

void MissionWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_missionIcon", _missionIcon);
    in.Ref("_itemsContainer", _itemsContainer);
    in.Read("_itemTemplate", _itemTemplate);
    in.Ref("_valiantModeToggle", _valiantModeToggle);
    for (const FieldReader& entry : in.Array("_itemColors")) {
        // The state is stored as its enum number, so 2 sets the colours of Available; renumbering
        // MissionItemState would shift the stored colours. A repeated number overwrites the
        // earlier entry.
        int state = 0;
        MissionItemColors colors;
        entry.Read("state", state);
        entry.Read("Icon", colors.Icon);
        entry.Read("Text", colors.Text);
        _itemColors[static_cast<MissionItemState>(state)] = colors;
    }
}

}  // namespace zr
