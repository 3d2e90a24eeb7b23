// One reward of the battle pass: its icon, count and kind, a lock while it cannot be taken and a
// mark once taken. A tap on a reward that can be taken and is not yet asks for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/match/RewardItem.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class Label;

class BattlePassItemUI : public Component {
public:
    Event<int> OnItemClicked;  // the level index

    // A reward of the current season's level `index` on one track.
    void Init(const RewardItem& reward, int index, bool isPremium);
    // A reward only shown (an offer's contents): no lock, no mark, no tap.
    void InitShown(const RewardItem& reward);
    void RefreshAvailability();
    void OnClick();

    bool isAvailable() const { return _isAvailable; }
    bool isReceived() const { return _isReceived; }

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(const RewardItem& reward);
    void RefreshType();

    Handle<Image> _icon;
    Handle<Label> _name;
    Handle<Label> _type;
    Handle<GameObject> _lockIcon;
    Handle<GameObject> _gotMark;
    Handle<Button> _button;
    RewardItem _currentItem;
    int _index = -1;
    bool _isAvailable = false;
    bool _isReceived = false;
    bool _isPremium = false;
    bool _isShownOnly = false;
    Subscription _tap;
    Subscription _languageChanged;
};

}  // namespace zr
