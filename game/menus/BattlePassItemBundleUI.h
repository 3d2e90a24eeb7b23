// One level of the battle-pass window: its number, its two rewards (common above, premium below)
// and the experience bar leading to it. Filled levels show a white number; the level in progress
// shows its experience on a second bar.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class BattlePassItemUI;
class FieldReader;
class Image;
class Label;
class Slider;
struct BattlePassItem;

class BattlePassItemBundleUI : public Component {
public:
    Event<int, bool> OnItemClicked;  // level index, premium

    void Init(const BattlePassItem& level, int index);
    void RefreshAvailability();
    // The bars: `value` 0 to 1; the current-progress bar with its text, or the plain bar.
    void SetProgress(float value, bool current, const std::string& text = {});
    void SetFilled(bool filled);

    BattlePassItemUI* commonItem() const { return _commonItem.Get(); }
    BattlePassItemUI* premiumItem() const { return _premiumItem.Get(); }

    void Deserialize(const FieldReader& in);

private:
    Handle<BattlePassItemUI> _commonItem;
    Handle<BattlePassItemUI> _premiumItem;
    Handle<Label> _levelNumber;
    Handle<Image> _levelNumberBack;
    Handle<Slider> _levelProgress;
    Handle<Slider> _currentLevelProgress;
    Handle<Label> _currentLevelProgressText;
    Subscription _commonClicked;
    Subscription _premiumClicked;
};

}  // namespace zr
