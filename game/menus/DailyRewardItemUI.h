// One day of the daily-reward window: the day, the reward's icon, count and kind, rare colours
// for single items, and the claimed look. The claimable day pulses; tapping it claims it.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/match/RewardItem.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class Label;
class ScalePulse;

class DailyRewardItemUI : public Component {
public:
    Event<int> OnItemClicked;

    // Claimed already (before the claimable day, or the last claimed day while nothing is due).
    static bool IsClaimed(int dayIndex);

    // Fills the row of that day (0-6; other indexes are ignored).
    void Fill(int dayIndex);
    // A tap: claims the day when it is claimable and not yet given.
    void OnClick();
    bool isCanGive() const { return _isCanGive; }
    bool isGiven() const;

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    void ShowGiven(bool given);

    Handle<Image> _icon;
    Handle<Image> _back;
    Handle<GameObject> _background;
    Handle<Image> _shine;
    Handle<Label> _dayNumber;
    Handle<Label> _count;
    Handle<Label> _type;
    Handle<GameObject> _givenMark;
    Handle<GameObject> _givenBack;
    Handle<ScalePulse> _scale;
    Handle<Button> _button;
    glm::vec4 simpleBackColor{0.2f, 0.3f, 0.45f, 1.0f};
    glm::vec4 simpleShineColor{0.45f, 0.65f, 0.9f, 1.0f};
    glm::vec4 rareBackColor{0.42f, 0.25f, 0.55f, 1.0f};
    glm::vec4 rareShineColor{0.97f, 0.7f, 0.18f, 1.0f};
    RewardItem _data;
    int _day = -1;
    bool _isCanGive = false;
    bool _hasBeenFilled = false;
    Subscription _tap;
};

}  // namespace zr
