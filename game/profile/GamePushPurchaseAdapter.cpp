#include "game/profile/GamePushPurchaseAdapter.h"

#include "engine/platform/GamePushSdk.h"

namespace zr {

std::string GamePushPurchaseAdapter::GetPrice(const std::string&) const {
    return {};
}

// The web build's page sells through its own stand-in; elsewhere the SDK has no page and
// nothing happens, as the adapter is described.
void GamePushPurchaseAdapter::ProcessPurchase(const std::string& id) {
    GamePushSdk::Purchase(id, [this](bool paid, const std::string& idOrReason) {
        paid ? PurchaseSucceseed.Raise(idOrReason) : PurchaseFailed.Raise(idOrReason);
    });
}

}  // namespace zr
