// Hands completed store purchases to the purchase record, and delivers the top-tier weapon
// purchase with it (one that fails forgets the weapon kept for it). Purchases that complete while
// the start-up scene is still running are held back (the profile and the menus are not up yet)
// and applied by Restore once the next scene is loaded (or earlier, when the bank hears that the
// store restored its transactions). It starts the store at creation. One is kept per process: the
// first is kept across scenes, later copies remove themselves. A purchase is confirmed to the
// store only once what it brings is saved; one saved but not yet confirmed when the game stopped
// is recognised by its transaction id when the store delivers it again, and only confirmed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/platform/StoreProduct.h"

namespace zr {

class Purchaser : public Component {
public:
    static constexpr std::string_view StartupScene = "First";
    // Transaction ids of purchases saved and not yet confirmed, separated by ';'.
    static constexpr std::string_view DeliveredKey = "PurchasesDelivered";

    // The kept instance, or null.
    static Purchaser* Instance();
    // Purchases are held back, waiting for Restore.
    static bool IsNeedRestore();

    // The store's purchase-completed notification: held during start-up, applied otherwise.
    void OnPurchaseComplete(const Product& product);
    // Applies every held purchase in order, then forgets them; nothing when none is held.
    void Restore();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Apply(const Product& product);
    // Tells the store the purchase is the player's, and forgets its transaction.
    static void Confirm(const Product& product);

    std::vector<Product> _needRestoreProducts;
    Subscription _purchaseCompleted, _purchaseFailed;
    Subscription _sceneLoaded;
};

}  // namespace zr
