/*
 * Fills one row that pairs a common and a premium reward with a level number and two progress
 * bars. Init hands the rewards to the child items and relays their taps through OnItemClicked,
 * adding the premium flag the children leave out. The owner then drives the bars, colours and
 * locks through the other methods.
 */
#include "game/menus/BattlePassItemBundleUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/menus/BattlePassItemUI.h"
#include "game/profile/BattlePassItems.h"
#include "game/ui/UiHelpers.h"

namespace zr {
namespace {

const glm::vec4 White{1, 1, 1, 1};
const glm::vec4 Black{0, 0, 0, 1};

}  // namespace

void BattlePassItemBundleUI::Init(const BattlePassItem& level, int index) {
    if (_commonItem) {
        _commonItem->Init(level.common, index, false);
        // For level index 4, a tap on this child leaves the row as (4, false), and one on the
        // premium child as (4, true).
        _commonClicked = _commonItem->OnItemClicked.Scoped([this](int i) { OnItemClicked.Raise(i, false); });
    }
    if (_premiumItem) {
        _premiumItem->Init(level.premium, index, true);
        _premiumClicked = _premiumItem->OnItemClicked.Scoped([this](int i) { OnItemClicked.Raise(i, true); });
    }
    SetText(_levelNumber, std::to_string(index));
}

void BattlePassItemBundleUI::RefreshAvailability() {
    if (_commonItem) _commonItem->RefreshAvailability();
    if (_premiumItem) _premiumItem->RefreshAvailability();
}

// Both bars take the value whichever one is shown, so 0.25 with current true also sits in the
// hidden plain bar.
void BattlePassItemBundleUI::SetProgress(float value, bool current, const std::string& text) {
    SetShown(_levelProgress, !current);
    SetShown(_currentLevelProgress, current);
    SetShown(_currentLevelProgressText, current);
    if (_levelProgress) _levelProgress->SetValueWithoutNotify(value);
    if (_currentLevelProgress) _currentLevelProgress->SetValueWithoutNotify(value);
    SetText(_currentLevelProgressText, text);
}

// Filled means a black number on a white back, unfilled the reverse. The two colours have to swap
// together, or the number would merge with its back.
void BattlePassItemBundleUI::SetFilled(bool filled) {
    if (_levelNumberBack) _levelNumberBack->SetColor(filled ? White : Black);
    if (_levelNumber) _levelNumber->SetColor(filled ? Black : White);
}

void BattlePassItemBundleUI::Deserialize(const FieldReader& in) {
    in.Ref("_commonItem", _commonItem);
    in.Ref("_premiumItem", _premiumItem);
    in.Ref("_levelNumber", _levelNumber);
    in.Ref("_levelNumberBack", _levelNumberBack);
    in.Ref("_levelProgress", _levelProgress);
    in.Ref("_currentLevelProgress", _currentLevelProgress);
    in.Ref("_currentLevelProgressText", _currentLevelProgressText);
}

}  // namespace zr
