/*
 * Shows one daily task in one of three states: in progress with a swap button, reached with a
 * claim button, or claimed. Fill copies the task and its position, picks the state and paints it;
 * the click handlers check that copy again and raise an event with the position. The row grants
 * and swaps nothing itself, so its owner does that and calls Fill to show a changed task.
 */
#include "game/menus/DailyTaskItemUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/profile/ImageLoader.h"
#include "game/ui/ScalePulse.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void DailyTaskItemUI::Awake() {
    _getTap = BindClick(_getButton, [this] { OnGetButtonClicked(); });
    _refreshTap = BindClick(_refreshButton, [this] { OnChangeButtonClicked(); });
}

void DailyTaskItemUI::Fill(const DailyTaskItem& task, int position) {
    // A copy, so progress made after this call shows up at the next Fill.
    _item = task;
    _position = position;
    _hasBeenGiven = task.IsFinished;
    SetText(_description, task.GetDescription());
    SetText(_progressText, Format("{0}/{1}", task.Progress, task.maxProgress));
    // Progress 3 of 4 fills 0.75 of the bar; a task with no target shows as full rather than
    // dividing by zero.
    if (_progressVisual)
        _progressVisual->SetFillAmount(
            task.maxProgress > 0 ? static_cast<float>(task.Progress) / task.maxProgress : 1.0f);
    if (task.IsFinished) {
        ShowClaimed(true);
        // The icon and count are left unset here because ShowClaimed has just hidden them.
        return;
    }
    const bool reached = task.IsCanEnd();
    ShowClaimed(false);
    SetShown(_notification, reached);
    if (_scale) _scale->SetDuration(reached ? 1.0f : 0.0f);
    if (_getButton) _getButton->SetInteractable(reached);
    // "Claim" only while it can be claimed; the swap button stands there before.
    SetShown(_getButton, reached);
    SetShown(_refreshButton, !reached);
    if (_icon) _icon->SetSprite(ImageLoader::GetIcon(task.reward.type, task.reward.id));
    SetText(_count, std::to_string(task.reward.count));
}

void DailyTaskItemUI::ShowClaimed(bool claimed) {
    SetShown(_isGivenBack, claimed);
    SetShown(_count, !claimed);
    SetShown(_back, !claimed);
    SetShown(_icon, !claimed);
    // The mark, buttons and pulse of an unclaimed task depend on whether the target is reached,
    // which Fill settles after this call.
    if (!claimed) return;
    SetShown(_notification, false);
    SetShown(_refreshButton, false);
    if (_scale) _scale->SetDuration(0);
    if (_getButton) _getButton->SetInteractable(false);
    SetShown(_getButton, false);
}

void DailyTaskItemUI::OnGetButtonClicked() {
    if (_hasBeenGiven || !_item.IsCanEnd()) return;
    // Set before the event, so a click that comes in while the handlers run is turned away, unless
    // a handler has refilled the row.
    _hasBeenGiven = true;
    OnGetClicked.Raise(_position);
    ShowClaimed(true);
}

void DailyTaskItemUI::OnChangeButtonClicked() {
    // The opposite of the claim condition: a reached task can be claimed but no longer swapped.
    if (_hasBeenGiven || _item.IsCanEnd()) return;
    OnChangeClicked.Raise(_position);
}

void DailyTaskItemUI::Deserialize(const FieldReader& in) {
    in.Ref("_icon", _icon);
    in.Ref("_back", _back);
    in.Ref("_isGivenBack", _isGivenBack);
    in.Ref("_progressVisual", _progressVisual);
    in.Ref("_progressText", _progressText);
    in.Ref("_notification", _notification);
    in.Ref("_description", _description);
    in.Ref("_count", _count);
    in.Ref("_getButton", _getButton);
    in.Ref("_refreshButton", _refreshButton);
    in.Ref("_scale", _scale);
}

}  // namespace zr
