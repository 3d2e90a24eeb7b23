/*
 * Links a Button's tap to the store and passes on the store's purchase events that match this
 * component's product.
 */
#include "engine/platform/IAPButton.h"

#include "engine/assets/FieldReader.h"
#include "engine/platform/InAppPurchasing.h"
#include "engine/ui/Button.h"

namespace zr {

void IAPButton::Awake() {
    if (auto* button = GetComponent<Button>()) _tap = button->onClick.Scoped([this] { Press(); });
    InAppPurchasing& store = InAppPurchasing::Instance();
    _completed = store.purchaseCompleted.Scoped([this](const Product& product) {
        // Both conditions are checked when the event arrives, so switching the component or
        // changing productId takes effect without subscribing again. Purchases handed back at
        // store start-up come through here too.
        if (enabled() && product.definition.id == productId) onPurchaseComplete.Raise(product);
    });
    _failed = store.purchaseFailed.Scoped([this](const Product& product, PurchaseFailureReason reason) {
        if (enabled() && product.definition.id == productId) onPurchaseFailed.Raise(product, reason);
    });
}

void IAPButton::Press() {
    if (!enabled()) return;
    InAppPurchasing& store = InAppPurchasing::Instance();
    // A restore ignores productId.
    if (buttonType == ButtonType::Restore)
        store.RestoreTransactions();
    else
        store.InitiatePurchase(productId);
}

void IAPButton::Deserialize(const FieldReader& in) {
    in.Read("productId", productId);
    in.ReadEnum("buttonType", buttonType, {{"Purchase", ButtonType::Purchase}, {"Restore", ButtonType::Restore}});
}

}  // namespace zr
