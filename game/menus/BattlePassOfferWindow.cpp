/*
 * Presents a battle-pass product and closes once the player owns it. OnShow unpacks the offer
 * data, lists the rewards and picks one of two ways to pay, the store button or coins, according
 * to IsSoldForCoins. The product id it keeps decides the coin price, the store price and which
 * ownership check TryHide makes. Both ways of paying end in TryHide.
 */
#include "game/menus/BattlePassOfferWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/IAPButton.h"
#include "engine/platform/InAppPurchasing.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/menus/BattlePassItemUI.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/Currency.h"
#include "game/profile/PurchaseData.h"
#include "game/storage/DataStorage.h"
#include "game/ui/UiHelpers.h"

namespace zr {

std::string BattlePassOfferWindow::SeasonHeader(int seasonNumber) {
    return LocalizationController::Get("ui.battlepass.season.header") + " " + std::to_string(seasonNumber);
}

std::string BattlePassOfferWindow::StorePrice(std::string_view productId) {
    InAppPurchasing& store = InAppPurchasing::Instance();
    const Product* product = store.IsInitialized() ? store.GetProduct(productId) : nullptr;
    // The two strings are joined without a space, so a price of "4.99" in USD reads "4.99USD". A
    // product the store does not know gives an empty string, as does a store that is not ready.
    return product ? product->metadata.localizedPriceString + product->metadata.isoCurrencyCode
                   : std::string();
}

void BattlePassOfferWindow::OnCreate() {
    _productBought = PurchaseData::OnRealProductBought().Scoped([this] { TryHide(); });
    _coinTap = BindClick(_purchaseButton, [this] {
        // In a store build this handler ignores the tap, so no coins are spent there.
        if (IsSoldForCoins()) OnPurchaseClicked();
    });
}

// Lack of payments is not enough by itself: Google Play and iOS builds do not fall back to coins
// even then.
bool BattlePassOfferWindow::IsSoldForCoins() const {
    const Store store = GameSettings::Instance()->Store;
    return !DefineHelper::IsPaymentsAvailable() && store != Store::GooglePlay && store != Store::IOS;
}

int BattlePassOfferWindow::CoinPrice() const {
    // The key "pass_prev_season" costs 20000 coins; any other product id gets the premium price of
    // 30000.
    return _productId == PreviousSeasonKey ? PreviousSeason : PassPremiumPrice;
}

void BattlePassOfferWindow::OnShow(const std::any& windowData) {
    const auto* data = std::any_cast<BattlePassOfferWindowData>(&windowData);
    // With the wrong data type the cast gives null, and the window keeps whatever it held before.
    if (!data) {
        Log::Error("[BattlePassOfferWindow::OnShow] windowData is not BattlePassOfferWindowData");
        return;
    }
    FillItems(data->RewardItems);
    SetText(_seasonNumber, SeasonHeader(data->SeasonNumber));
    SetText(_title, data->TitleLocalizationKey.empty()
                        ? std::string()
                        : LocalizationController::Get(data->TitleLocalizationKey));
    SetText(_daysLeft, LocalizationController::Get("ui.battlepass.timeleft", BattlePassManager::DaysLeft()));
    // Has to be set before the price is worked out, since CoinPrice and the later store callback
    // both read the member, not the window data.
    _productId = data->ProductId;
    const bool forCoins = IsSoldForCoins();
    SetShown(_softImage, forCoins);
    if (_iapButton) {
        _iapButton->productId = _productId;
        // The store button is switched off in a coin sale, so one offer is not sold in both ways
        // at once.
        _iapButton->SetEnabled(!forCoins);
    }
    if (forCoins) {
        SetText(_price, std::to_string(CoinPrice()));
        return;
    }
    SetText(_price, StorePrice(_productId));
    // The callback reads _productId when it runs, so it prices the product on show at that moment.
    if (!InAppPurchasing::Instance().IsInitialized())
        _storeReady = InAppPurchasing::Instance().initialized.Scoped(
            [this] { SetText(_price, StorePrice(_productId)); });
}

void BattlePassOfferWindow::FillItems(const std::vector<RewardItem>& rewards) {
    if (!_itemsRoot) return;
    // The window can be shown again with another offer, so the old rewards are destroyed before
    // the list forgets them; clearing first would leave them under the root with nothing pointing
    // to them.
    for (auto& item : _items)
        if (item) Object::Destroy(&item->gameObject());
    _items.clear();
    for (const RewardItem& reward : rewards) {
        GameObject* object = Resources::Instantiate(_template, &_itemsRoot->transform());
        auto* item = object ? object->GetComponent<BattlePassItemUI>() : nullptr;
        if (!item) continue;
        item->InitShown(reward);
        _items.emplace_back(item);
    }
}

void BattlePassOfferWindow::OnPurchaseClicked() {
    const int price = CoinPrice();
    // A balance equal to the price is enough; a smaller one ends the tap with nothing changed.
    if (Currency::Balance() < price) return;
    // The coins and what they buy land together.
    DataStorage::Instance().SaveTogether([&] {
        Currency::RemoveCurrency(price);
        PurchaseData::Instance().BuyProductForCoins(_productId);
    });
    // Comes after the product is granted, so the manager is told of a purchase that is already
    // recorded.
    BattlePassManager::Instance().OnPurchase();
    TryHide();
}

void BattlePassOfferWindow::TryHide() {
    // The purchase subscription lasts from OnCreate on, so a notification can arrive while the
    // window is closed.
    if (!isShown) return;
    // Ownership is checked per product: buying something else leaves the offer open.
    const bool bought = _productId == PreviousSeasonKey ? PurchaseData::BattlePassPreviousSeasonAvailable()
                                                        : PurchaseData::IsBattlePassPremium();
    if (bought) Hide();
}

void BattlePassOfferWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_seasonNumber", _seasonNumber);
    in.Ref("_title", _title);
    in.Ref("_daysLeft", _daysLeft);
    in.Ref("_itemsRoot", _itemsRoot);
    in.Read("_template", _template);
    in.Ref("_price", _price);
    in.Ref("_iapButton", _iapButton);
    in.Ref("_purchaseButton", _purchaseButton);
    in.Ref("_softImage", _softImage);
}

}  // namespace zr
