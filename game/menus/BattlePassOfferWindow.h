// An offer of the battle pass: the premium track of this season, or everything the previous
// season left untaken. It lists what the offer gives and sells it through the store; where the
// store takes no payments (a portal build in development), for coins instead.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/match/RewardItem.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class BattlePassItemUI;
class Button;
class FieldReader;
class IAPButton;
class Label;

struct BattlePassOfferWindowData {
    std::vector<RewardItem> RewardItems;
    std::string ProductId;
    std::string TitleLocalizationKey;
    int SeasonNumber = 1;
};

class BattlePassOfferWindow : public BaseWindow {
public:
    static constexpr int PassPremiumPrice = 30000;  // coins, where the store takes no payments
    static constexpr int PreviousSeason = 20000;
    static constexpr std::string_view PreviousSeasonKey = "pass_prev_season";

    // "Season 3", with the localised header.
    static std::string SeasonHeader(int seasonNumber);
    // The store's price of a product followed by its currency code; empty until the store is up.
    static std::string StorePrice(std::string_view productId);

    void OnShow(const std::any& windowData) override;
    // Paying in coins: when the balance covers the price, the offer is the player's.
    void OnPurchaseClicked();
    const std::vector<Handle<BattlePassItemUI>>& items() const { return _items; }

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    bool IsSoldForCoins() const;
    int CoinPrice() const;
    void FillItems(const std::vector<RewardItem>& rewards);
    void TryHide();

    Handle<Label> _seasonNumber;
    Handle<Label> _title;
    Handle<Label> _daysLeft;
    Handle<GameObject> _itemsRoot;
    std::string _template;  // prefab path of a reward
    Handle<Label> _price;
    Handle<IAPButton> _iapButton;
    Handle<Button> _purchaseButton;
    Handle<GameObject> _softImage;
    std::string _productId;
    std::vector<Handle<BattlePassItemUI>> _items;
    Subscription _productBought;
    Subscription _storeReady;
    Subscription _coinTap;
};

}  // namespace zr
