// Purchases of the GamePush web build. This build reaches no store: the operations do nothing and
// the adapter only carries the events a working one would raise (PurchaseSucceseed with the
// product id, PurchaseFailed with a reason).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/storage/Singleton.h"

namespace zr {

class GamePushPurchaseAdapter {
public:
    static GamePushPurchaseAdapter& Instance() { return Singleton<GamePushPurchaseAdapter>::Instance(); }

    bool IsInitialized = false;
    Event<> _initSuccessCallback;
    Event<> _initFailedCallback;
    Event<std::string> PurchaseSucceseed;
    Event<std::string> PurchaseFailed;

    // No text: prices come from the portal, which this build does not have.
    std::string GetPrice(const std::string& id) const;
    void RestorePurchases() {}
    void ProcessInit() {}
    void ProcessPurchase(const std::string& id);
};

}  // namespace zr
