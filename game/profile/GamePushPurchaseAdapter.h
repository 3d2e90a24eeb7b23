// Purchases of the GamePush web build. It reaches no store: prices are empty and only a purchase
// does anything, through the web page's stand-in (GamePushSdk::Purchase), which answers with the
// events a working adapter raises (PurchaseSucceseed with the product id, PurchaseFailed with a
// reason). Without a page (phone and desktop builds) a purchase does nothing.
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
