/*
 * Sells products through the store's purchase buttons or, in the GamePush build, through an
 * adapter that takes over their taps. Purchases made through the adapter are recorded in the
 * purchase data, and the no-ads and all-missions buttons are hidden once bought. Opening the
 * window also asks the store for a restore while the purchaser still needs one, and a successful
 * answer leads back to the purchaser.
 */
#include "game/menus/BankWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/platform/IAPButton.h"
#include "engine/platform/InAppPurchasing.h"
#include "engine/ui/Button.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/menus/FreeOfferLinkUI.h"
#include "game/profile/GamePushPurchaseAdapter.h"
#include "game/profile/PurchaseData.h"
#include "game/profile/Purchaser.h"
#include "game/ui/UiHelpers.h"
#include "game/ui/WindowManager.h"

namespace zr {
namespace {

// In the editor this is false even with the GamePush store set, so the store buttons stay in
// charge there.
bool IsGamePushBuild() {
    return GameSettings::Instance()->Store == Store::GamePush && !DefineHelper::IsEditor();
}

}  // namespace

void BankWindow::TryShow() {
    // Callers can ask for the bank without a check of their own; where payments are unavailable
    // nothing opens.
    if (!DefineHelper::IsPaymentsAvailable()) return;
    if (WindowManager* manager = WindowManager::Instance()) manager->ShowWindow<BankWindow>();
}

void BankWindow::OnCreate() {
    // Covers what was bought before the window existed; the event subscribed below repeats the
    // check for later purchases.
    CheckButtonPurchase();
    if (IsGamePushBuild()) UseGamePushPurchases();
    _subscriptions.push_back(PurchaseData::OnRealProductBought().Scoped([this] { CheckButtonPurchase(); }));
    _subscriptions.push_back(InAppPurchasing::Instance().transactionsRestored.Scoped(
        [this](bool isOk, const std::string& id) { OnTransactionRestored(isOk, id); }));
}

void BankWindow::UseGamePushPurchases() {
    for (auto& button : _iapButtons) {
        if (!button) continue;
        // The store button is switched off so that a tap goes to the adapter alone and does not
        // start a second purchase.
        button->SetEnabled(false);
        const std::string id = button->productId;
        if (auto* tap = button->GetComponent<Button>())
            _subscriptions.push_back(tap->onClick.Scoped([this, id] { OnBuyClick(id); }));
    }
    GamePushPurchaseAdapter& adapter = GamePushPurchaseAdapter::Instance();
    _subscriptions.push_back(adapter.PurchaseSucceseed.Scoped([this](const std::string& id) {
        PurchaseData::Instance().BuyProduct(id);
        // Follows BuyProduct because it reads the purchases which that call records.
        CheckButtonPurchase();
    }));
    _subscriptions.push_back(adapter.PurchaseFailed.Scoped(
        [](const std::string& reason) { Log::Warning("Purchase failed GP. Reason " + reason); }));
}

void BankWindow::OnShow(const std::any&) {
    if (IsGamePushBuild()) {
        SetShown(_freeOfferLinkUI, false);
        if (_goldItem1 && _goldItemsRoot) _goldItem1->transform().SetParent(&_goldItemsRoot->transform(), false);
    } else if (_freeOfferLinkUI) {
        _freeOfferLinkUI->Refresh();
    }
    // The purchaser applies what it held at start-up once the start-up ends; anything still
    // held comes in with the store's restore, asked for here.
    if (Purchaser::IsNeedRestore()) InAppPurchasing::Instance().RestoreTransactions();
}

void BankWindow::OnBuyClick(const std::string& id) {
    GamePushPurchaseAdapter::Instance().ProcessPurchase(id);
}

void BankWindow::OnTransactionRestored(bool isOk, const std::string&) {
    // The need is tested again because the purchaser may have applied what it held between the
    // request and the answer.
    if (isOk && Purchaser::IsNeedRestore()) Purchaser::Instance()->Restore();
}

// Only hides buttons and never shows one again; a product without a button in the list is skipped.
void BankWindow::CheckButtonPurchase() {
    PurchaseData& purchases = PurchaseData::Instance();
    if (IAPButton* noAds = FindButton(PurchaseData::NoAdsKey); noAds && purchases.IsNoAdsBought())
        noAds->gameObject().SetActive(false);
    if (IAPButton* missions = FindButton(PurchaseData::AllMissionsKey); missions && purchases.IsAllMissionsBought())
        missions->gameObject().SetActive(false);
}

// Returns the first button whose product id matches exactly, or null; unset entries are passed
// over.
IAPButton* BankWindow::FindButton(std::string_view productId) const {
    for (const auto& button : _iapButtons)
        if (button && button->productId == productId) return button.Get();
    return nullptr;
}

void BankWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.RefArray("_iapButtons", _iapButtons);
    in.Ref("_freeOfferLinkUI", _freeOfferLinkUI);
    in.Ref("_goldItemsRoot", _goldItemsRoot);
    in.Ref("_goldItem1", _goldItem1);
}

}  // namespace zr
