// The battle pass: every level of the season in a row with its common and premium reward, the
// experience bar along them, the season and the days it has left, the premium offer, and
// experience for coins. Opening it scrolls the level in progress to the middle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/menus/BattlePassOfferWindow.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class BattlePassItemBundleUI;
class Button;
class FieldReader;
class Label;
class RectTransform;

class BattlePassWindow : public BaseWindow {
public:
    void OnShow(const std::any& windowData) override;
    // Back from the offer: the premium track may have been bought.
    void OnVisible() override;
    // BattlePassExpForBuy experience for BattlePassExpPrice coins; the bank when they are short.
    void OnBuyExperienceClicked();
    void OnActivateClicked();

    const std::vector<Handle<BattlePassItemBundleUI>>& rows() const { return _itemsUI; }

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    void CreateRows();
    void RefreshRows();
    void FillHeader();
    void FillExpProgress();
    Routine CentreLater();

    Handle<Label> _seasonNumber;
    Handle<Label> _daysLeft;
    std::string _template;  // prefab path of a level
    Handle<RectTransform> _itemsRoot;
    Handle<Button> _activateButton;
    Handle<Label> _priceForExp;
    Handle<Label> _expForBuy;
    Handle<Button> _buyExpButton;
    std::vector<Handle<BattlePassItemBundleUI>> _itemsUI;
    BattlePassOfferWindowData _offerWindowData;
    std::vector<Subscription> _subscriptions;
};

}  // namespace zr
