/*
 * Puts the previous season's untaken rewards on offer as a small panel with a price. Awake gathers
 * the offer data once, and both the labels and the window opened by a tap read that same copy.
 * OnEnable renews the texts each time the widget is switched on, so Awake must have run before it.
 */
#include "game/menus/BattlePassOfferWidget.h"

#include "engine/assets/FieldReader.h"
#include "engine/platform/InAppPurchasing.h"
#include "game/localization/LocalizationController.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/PurchaseData.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"

namespace zr {

void BattlePassOfferWidget::Awake() {
    const BattlePassManager& pass = BattlePassManager::Instance();
    // The rewards are copied here, so later changes to the manager's list do not reach this offer.
    _offerWindowData = {pass.PreviousSeasonNotReceivedItems,
                        std::string(BattlePassOfferWindow::PreviousSeasonKey), "ui.allrewards.text",
                        pass.PreviousSeasonNumber()};
    _tap = BindClick(_button, [this] {
        if (WindowManager* manager = WindowManager::Instance())
            manager->ShowWindow<BattlePassOfferWindow>(WindowShowSettings(_offerWindowData));
    });
    _productBought = PurchaseData::OnRealProductBought().Scoped([this] {
        // The notification does not say which product was bought, so the widget asks for this one
        // and stays up after other purchases.
        if (PurchaseData::BattlePassPreviousSeasonAvailable()) gameObject().SetActive(false);
    });
}

void BattlePassOfferWidget::OnEnable() {
    SetText(_seasonNumber, BattlePassOfferWindow::SeasonHeader(_offerWindowData.SeasonNumber));
    SetText(_daysLeft, LocalizationController::Get("ui.battlepass.timeleft", BattlePassManager::DaysLeft()));
    ShowPrice();
    // Until the store is ready the price is empty; this fills it in once the store reports itself
    // initialized.
    if (!InAppPurchasing::Instance().IsInitialized())
        _storeReady = InAppPurchasing::Instance().initialized.Scoped([this] { ShowPrice(); });
}

void BattlePassOfferWidget::ShowPrice() {
    SetText(_price, BattlePassOfferWindow::StorePrice(_offerWindowData.ProductId));
}

void BattlePassOfferWidget::OnDestroy() {
    _productBought.Reset();
    _storeReady.Reset();
}

void BattlePassOfferWidget::Deserialize(const FieldReader& in) {
    in.Ref("_button", _button);
    in.Ref("_seasonNumber", _seasonNumber);
    in.Ref("_daysLeft", _daysLeft);
    in.Ref("_price", _price);
}

}  // namespace zr
