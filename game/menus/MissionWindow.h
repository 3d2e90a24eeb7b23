// The missions of one map: a preview of the map, one item per mission with its state, and the
// valiant switch that shows which missions can be replayed in their harder variant.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/menus/MissionItem.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class FieldReader;
class Image;
class ToggleSlider;

struct MissionWindowSettings {
    int MapIndex = 0;
};

class MissionWindow : public BaseWindow {
public:
    void OnShow(const std::any& windowData) override;
    void OnHide() override;

    int mapIndex() const { return _mapIndex; }
    const std::vector<Handle<MissionItem>>& items() const { return _items; }

    void Deserialize(const FieldReader& in);

private:
    void CreateItems();
    void RefreshItems(bool valiantView);

    Handle<Image> _missionIcon;
    Handle<GameObject> _itemsContainer;
    std::string _itemTemplate;  // prefab path of one item
    Handle<ToggleSlider> _valiantModeToggle;
    std::map<MissionItemState, MissionItemColors> _itemColors;
    std::vector<Handle<MissionItem>> _items;
    std::vector<int> _completedMissions;
    int _mapIndex = 0;
    Subscription _valiantChanged;
};

}  // namespace zr
