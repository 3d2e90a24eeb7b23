// One daily task in its window: what to do, how far the player is, the reward, a claim button
// once the target is reached (with a pulse and a mark) and, until then, a button that swaps the
// task for another after an advertisement. A claimed task shows the claimed look.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/profile/DailyTaskItem.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class Label;
class ScalePulse;

class DailyTaskItemUI : public Component {
public:
    // Both carry the task's position among the current tasks.
    Event<int> OnChangeClicked;
    Event<int> OnGetClicked;

    void Fill(const DailyTaskItem& task, int position);
    void OnGetButtonClicked();
    void OnChangeButtonClicked();
    bool isGiven() const { return _hasBeenGiven; }

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    void ShowClaimed(bool claimed);

    Handle<Image> _icon;
    Handle<GameObject> _back;
    Handle<GameObject> _isGivenBack;
    Handle<Image> _progressVisual;
    Handle<Label> _progressText;
    Handle<GameObject> _notification;
    Handle<Label> _description;
    Handle<Label> _count;
    Handle<Button> _getButton;
    Handle<Button> _refreshButton;
    Handle<ScalePulse> _scale;
    DailyTaskItem _item;
    int _position = -1;
    bool _hasBeenGiven = false;
    Subscription _getTap;
    Subscription _refreshTap;
};

}  // namespace zr
