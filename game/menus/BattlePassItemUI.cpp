/*
 * Shows one reward in one of two modes. Init ties it to a level and track of the battle pass, and
 * RefreshAvailability then caches what BattlePassManager says about taking it. InitShown makes a
 * display with no pass state behind it. A permitted tap goes out through OnItemClicked, and a
 * language change rewrites the kind of reward from the stored item.
 */
#include "game/menus/BattlePassItemUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/localization/LocalizationController.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/ImageLoader.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void BattlePassItemUI::Awake() {
    _tap = BindClick(_button, [this] { OnClick(); });
    _languageChanged =
        LocalizationController::Language().Changed.Scoped([this](const std::string&) { RefreshType(); });
}

void BattlePassItemUI::OnDestroy() {
    _languageChanged.Reset();
}

void BattlePassItemUI::Init(const RewardItem& reward, int index, bool isPremium) {
    _index = index;
    _isPremium = isPremium;
    // Clears the mode a former InitShown may have left; otherwise the refresh below would return
    // at once and taps would be ignored.
    _isShownOnly = false;
    Show(reward);
    RefreshAvailability();
}

void BattlePassItemUI::InitShown(const RewardItem& reward) {
    _isShownOnly = true;
    Show(reward);
    SetShown(_lockIcon, false);
    SetShown(_gotMark, false);
    if (_button) _button->SetInteractable(false);
}

void BattlePassItemUI::Show(const RewardItem& reward) {
    _currentItem = reward;
    if (_icon) _icon->SetSprite(ImageLoader::GetIcon(reward.type, reward.id));
    // A count of 5 reads "x5"; zero or less leaves the label empty.
    SetText(_name, reward.count > 0 ? Format("x{0}", reward.count) : std::string());
    RefreshType();
}

void BattlePassItemUI::RefreshType() {
    SetText(_type, LocalizationController::Get(ItemTypeName(_currentItem.type)));
}

void BattlePassItemUI::RefreshAvailability() {
    if (_isShownOnly) return;
    const BattlePassManager& pass = BattlePassManager::Instance();
    _isAvailable = pass.CanGet(_index, _isPremium);
    _isReceived = pass.IsReceived(_index, _isPremium);
    SetShown(_lockIcon, !_isAvailable);
    // The mark needs both flags, so it is not drawn along with the lock: a reward flagged received
    // but not available shows the lock alone.
    SetShown(_gotMark, _isReceived && _isAvailable);
    if (_button) _button->SetInteractable(_isAvailable && !_isReceived);
}

void BattlePassItemUI::OnClick() {
    if (_isShownOnly || !_isAvailable || _isReceived) return;
    OnItemClicked.Raise(_index);
    // Asks the manager again after the listeners have run, so a reward they granted gets its mark
    // and loses its tap.
    RefreshAvailability();
}

void BattlePassItemUI::Deserialize(const FieldReader& in) {
    in.Ref("_icon", _icon);
    in.Ref("_name", _name);
    in.Ref("_type", _type);
    in.Ref("_lockIcon", _lockIcon);
    in.Ref("_gotMark", _gotMark);
    in.Ref("_button", _button);
}

}  // namespace zr
