/*
 * Paints one day of the daily reward from DailyRewardManager and passes a tap on it to whoever
 * listens to OnItemClicked. Fill is the centre: it stores the day and the claimable flag, sets
 * texts, colours and pulse, and ends in the given or open look. OnClick relies on that stored
 * state, so a row that was not filled ignores taps, and it calls Fill again after the event to
 * show the result.
 */
#include "game/menus/DailyRewardItemUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/localization/LocalizationController.h"
#include "game/localization/TextCase.h"
#include "game/profile/DailyRewardManager.h"
#include "game/profile/ImageLoader.h"
#include "game/profile/RewardItemExtensions.h"
#include "game/ui/ScalePulse.h"
#include "game/ui/UiHelpers.h"

namespace zr {

bool DailyRewardItemUI::IsClaimed(int dayIndex) {
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    const int available = daily.AvailableRewardDayIndex();
    // With day 3 available, days 0 to 2 are claimed. Day 3 itself counts as claimed when no reward
    // is due and it is also the last day given.
    return dayIndex < available ||
           (dayIndex == available && !daily.IsDailyRewardAvailable() && dayIndex == daily.DayNumberRewardGiven());
}

void DailyRewardItemUI::Awake() {
    _tap = BindClick(_button, [this] { OnClick(); });
}

void DailyRewardItemUI::Fill(int dayIndex) {
    const std::optional<RewardItem> due = DailyRewardManager::RewardOfDay(dayIndex);
    // Checked before anything is stored, so a rejected index leaves the row as it was.
    if (!due || dayIndex > DailyRewardManager::LastDayNumber) return;
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    _day = dayIndex;
    _data = *due;
    SetText(_type, LocalizationController::Get(ItemTypeName(_data.type)));
    SetText(_dayNumber, Format("{0} <b>{1}</b>", TextCase::ToUpper(LocalizationController::Get("ui.day")), dayIndex + 1));
    // A count of 5 is shown as "5"; a single item shows its name instead.
    SetText(_count, _data.count >= 2 ? std::to_string(_data.count) : RewardItemExtensions::GetName(_data));
    if (_icon) _icon->SetSprite(ImageLoader::GetIcon(_data.type, _data.id));
    _isCanGive = daily.IsDailyRewardAvailable() && dayIndex == daily.AvailableRewardDayIndex();
    if (_button) _button->SetInteractable(_isCanGive);
    const bool rare = _data.count < 2;
    if (_back) _back->SetColor(rare ? rareBackColor : simpleBackColor);
    if (_shine) _shine->SetColor(rare ? rareShineColor : simpleShineColor);
    ShowGiven(IsClaimed(dayIndex));
    _hasBeenFilled = true;
    // Just the claimable day gets a running pulse; a zero duration stands for none.
    if (_scale) _scale->SetDuration(_isCanGive ? 1.0f : 0.0f);
}

bool DailyRewardItemUI::isGiven() const {
    return _givenMark && _givenMark->activeSelf();
}

void DailyRewardItemUI::OnClick() {
    // isGiven reads the mark's own active state, so the look set by ShowGiven also decides whether
    // a tap counts.
    if (!_hasBeenFilled || isGiven() || !_isCanGive) return;
    OnItemClicked.Raise(_day);
    // Shown as the claim left it: given, or still claimable when it could not be saved.
    Fill(_day);
}

void DailyRewardItemUI::ShowGiven(bool given) {
    SetShown(_givenBack, given);
    SetShown(_givenMark, given);
    SetShown(_count, !given);
    SetShown(_back, !given);
    SetShown(_background, !given);
}

void DailyRewardItemUI::Deserialize(const FieldReader& in) {
    in.Ref("_icon", _icon);
    in.Ref("_back", _back);
    in.Ref("_background", _background);
    in.Ref("_shine", _shine);
    in.Ref("_dayNumber", _dayNumber);
    in.Ref("_count", _count);
    in.Ref("_type", _type);
    in.Ref("_givenMark", _givenMark);
    in.Ref("_givenBack", _givenBack);
    in.Ref("_scale", _scale);
    in.Ref("_button", _button);
    in.Read("simpleBackColor", simpleBackColor);
    in.Read("simpleShineColor", simpleShineColor);
    in.Read("rareBackColor", rareBackColor);
    in.Read("rareShineColor", rareShineColor);
}

}  // namespace zr
