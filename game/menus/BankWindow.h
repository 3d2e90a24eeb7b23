// The bank: coin packs, no advertising and every mission for real money, and the free offer.
// Buttons of products already owned are hidden. When purchases from the start-up are held back,
// showing the bank asks the store to restore its transactions, and the restore applies them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class FieldReader;
class FreeOfferLinkUI;
class IAPButton;

class BankWindow : public BaseWindow {
public:
    // Shows the bank where payments are available; otherwise nothing.
    static void TryShow();

    void OnShow(const std::any& windowData) override;
    // The buy buttons of the GamePush build.
    void OnBuyClick(const std::string& id);
    // The store's transactions-restored notification.
    void OnTransactionRestored(bool isOk, const std::string& productId);
    // Hides the buttons of the no-advertising and all-missions products once owned.
    void CheckButtonPurchase();

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    void UseGamePushPurchases();
    IAPButton* FindButton(std::string_view productId) const;

    std::vector<Handle<IAPButton>> _iapButtons;
    Handle<FreeOfferLinkUI> _freeOfferLinkUI;
    Handle<GameObject> _goldItemsRoot;
    Handle<GameObject> _goldItem1;
    std::vector<Subscription> _subscriptions;
};

}  // namespace zr
