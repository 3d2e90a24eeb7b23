#include "game/profile/Purchaser.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/platform/InAppPurchasing.h"
#include "game/profile/PurchaseData.h"
#include "game/profile/TopTierGunPurchase.h"
#include "game/storage/DataStorage.h"

namespace zr {
namespace {

// Purchases saved but not yet confirmed to the store, by transaction id: one the store delivers
// again (the game was stopped in between) was already given, and is only confirmed. A few are
// kept; a confirmed one is forgotten.
constexpr std::size_t kKeptDeliveries = 16;

std::vector<std::string> Deliveries() {
    std::vector<std::string> ids;
    const std::string stored = DataStorage::Instance().GetString(Purchaser::DeliveredKey);
    for (std::size_t start = 0; start < stored.size();) {
        const std::size_t end = std::min(stored.find(';', start), stored.size());
        if (end > start) ids.push_back(stored.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

void SaveDeliveries(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += id + ";";
    DataStorage::Instance().Save(Purchaser::DeliveredKey, text);
}

Handle<Purchaser>& Kept() {
    static Handle<Purchaser>* slot = [] {
        auto* s = new Handle<Purchaser>();
        StaticState::Register([] { Kept().Reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

Purchaser* Purchaser::Instance() {
    return Kept().Get();
}

bool Purchaser::IsNeedRestore() {
    Purchaser* purchaser = Instance();
    return purchaser && !purchaser->_needRestoreProducts.empty();
}

void Purchaser::Awake() {
    if (Kept()) {
        Object::Destroy(&gameObject());
        return;
    }
    Kept() = this;
    if (!transform().parent()) DontDestroyOnLoad(gameObject());
    InAppPurchasing& store = InAppPurchasing::Instance();
    _purchaseCompleted = store.purchaseCompleted.Scoped([this](const Product& product) { OnPurchaseComplete(product); });
    _purchaseFailed = store.purchaseFailed.Scoped([](const Product& product, PurchaseFailureReason) {
        // A later redelivery of an old purchase must not go to the weapon of one that failed.
        if (product.definition.id == TopTierGunPurchase::ProductId) TopTierGunPurchase::Forget();
    });
    store.Initialize();
    _sceneLoaded = Engine::Current().scenes().sceneLoaded.Scoped([this](Scene& scene) {
        if (scene.name() != StartupScene) Restore();
    });
}

void Purchaser::OnDestroy() {
    // A later copy that removes itself in Awake must not clear the slot of the kept one.
    if (Kept().Get() == this) Kept().Reset();
}

void Purchaser::OnPurchaseComplete(const Product& product) {
    if (Engine::Current().scenes().activeScene().name() == StartupScene) {
        Log::Info("[Purchaser::OnPurchaseComplete] Held until restored: " + product.definition.id);
        // Held in memory alone, and not confirmed to the store until Apply has run.
        _needRestoreProducts.push_back(product);
        return;
    }
    Apply(product);
}

void Purchaser::Restore() {
    // Taken out before applying, so a purchase held meanwhile joins a fresh list and not the one
    // being walked.
    const std::vector<Product> held = std::move(_needRestoreProducts);
    _needRestoreProducts.clear();
    for (const Product& product : held) Apply(product);
}

void Purchaser::Apply(const Product& product) {
    const std::string& transaction = product.transactionID;
    std::vector<std::string> delivered = Deliveries();
    if (!transaction.empty() &&
        std::find(delivered.begin(), delivered.end(), transaction) != delivered.end()) {
        Log::Info("[Purchaser::Apply] Already given, now confirmed: " + product.definition.id);
        Confirm(product);
        return;
    }
    const bool saved = DataStorage::Instance().SaveTogether([&] {
        PurchaseData::Instance().BuyProduct(product);
        // Delivered here, not by the arsenal, which may have closed since the tap.
        if (product.definition.id == TopTierGunPurchase::ProductId) TopTierGunPurchase::Deliver();
        if (transaction.empty()) return;
        delivered.push_back(transaction);
        if (delivered.size() > kKeptDeliveries) delivered.erase(delivered.begin());
        SaveDeliveries(delivered);
    });
    // Only what is saved is the player's: a purchase that could not be saved (taken back) stays
    // unconfirmed, and the store delivers it again at the next start.
    if (!saved) {
        Log::Warning("[Purchaser::Apply] Not saved, left pending: " + product.definition.id);
        return;
    }
    Confirm(product);
}

void Purchaser::Confirm(const Product& product) {
    InAppPurchasing::Instance().ConfirmPendingPurchase(product.definition.id);
    std::vector<std::string> delivered = Deliveries();
    if (std::erase(delivered, product.transactionID) > 0) SaveDeliveries(delivered);
}

}  // namespace zr
