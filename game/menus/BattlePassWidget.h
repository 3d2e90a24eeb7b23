// The battle pass on the main menu: the season, the level reached out of all, and the experience
// towards the next level. A tap opens the battle pass.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;
class Label;
class Slider;

class BattlePassWidget : public Component {
public:
    void Fill();

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FillTexts();

    Handle<Label> _seasonNumber;
    Handle<Label> _rewardIndex;
    Handle<Label> _exp;
    Handle<Slider> _expVisual;
    Handle<Button> _button;
    Subscription _experienceUpdated;
    Subscription _languageChanged;
    Subscription _tap;
};

}  // namespace zr
