// The main menu's offer of what the previous season left untaken: the season, the days left to
// buy it and its price. The main menu shows it while the offer stands; a tap opens the offer.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/menus/BattlePassOfferWindow.h"

namespace zr {

class Button;
class FieldReader;
class Label;

class BattlePassOfferWidget : public Component {
public:
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowPrice();

    Handle<Button> _button;
    Handle<Label> _seasonNumber;
    Handle<Label> _daysLeft;
    Handle<Label> _price;
    BattlePassOfferWindowData _offerWindowData;
    Subscription _tap;
    Subscription _productBought;
    Subscription _storeReady;
};

}  // namespace zr
