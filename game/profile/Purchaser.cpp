#include "game/profile/Purchaser.h"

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
    if (Kept().Get() == this) Kept().Reset();
}

void Purchaser::OnPurchaseComplete(const Product& product) {
    if (Engine::Current().scenes().activeScene().name() == StartupScene) {
        Log::Info("[Purchaser::OnPurchaseComplete] Held until restored: " + product.definition.id);
        _needRestoreProducts.push_back(product);
        return;
    }
    Apply(product);
}

void Purchaser::Restore() {
    const std::vector<Product> held = std::move(_needRestoreProducts);
    _needRestoreProducts.clear();
    for (const Product& product : held) Apply(product);
}

void Purchaser::Apply(const Product& product) {
    DataStorage::Instance().SaveTogether([&] {
        PurchaseData::Instance().BuyProduct(product);
        // Delivered here, not by the arsenal, which may have closed since the tap.
        if (product.definition.id == TopTierGunPurchase::ProductId) TopTierGunPurchase::Deliver();
    });
    // Only now is the purchase the player's: an unconfirmed one comes back at the next start.
    InAppPurchasing::Instance().ConfirmPendingPurchase(product.definition.id);
}

}  // namespace zr
