/*
 * Fills one shop entry's price and coin count, looked up by its button's product id in the store
 * in use. Refresh sets the price and decides whether the product is consumable; ShowCount turns
 * that into a shown or hidden count.
 */
#include "game/menus/BankItemUI.h"

#include "engine/assets/FieldReader.h"
#include "engine/platform/IAPButton.h"
#include "engine/platform/InAppPurchasing.h"
#include "game/config/DefineHelper.h"
#include "game/config/GameSettings.h"
#include "game/match/zr_GameData.h"
#include "game/profile/GamePushPurchaseAdapter.h"
#include "game/profile/PurchaseData.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void BankItemUI::Refresh() {
    if (!_button) return;
    const std::string& id = _button->productId;
    if (GameSettings::Instance()->Store == Store::GamePush && DefineHelper::IsPaymentsAvailable()) {
        // No product type is read on this path, so an id containing neither the no-ads nor the
        // all-missions key counts as consumable.
        ShowCount(id.find(PurchaseData::NoAdsKey) == std::string::npos &&
                  id.find(PurchaseData::AllMissionsKey) == std::string::npos);
        SetText(_realPrice, GamePushPurchaseAdapter::Instance().GetPrice(id));
        return;
    }
    const Product* product = InAppPurchasing::Instance().GetProduct(id);
    // Without a product the texts stay as they are until a later Refresh finds one.
    if (!product) return;
    SetText(_realPrice, product->metadata.localizedPriceString + product->metadata.isoCurrencyCode);
    ShowCount(product->definition.type != ProductType::NonConsumable);
}

void BankItemUI::ShowCount(bool consumable) {
    // Refresh has already tested _button, which is read here unchecked.
    const std::string& id = _button->productId;
    // Only coin packs have a count; the game data must list every one of them.
    const bool coinPack = consumable && id.find(PurchaseData::GoldID) != std::string::npos;
    SetShown(_count, coinPack);
    if (!coinPack) return;
    if (const auto* pack = zr_GameData::Instance()->GetProduct(id)) SetText(_count, std::to_string(pack->count));
}

void BankItemUI::Deserialize(const FieldReader& in) {
    in.Ref("_button", _button);
    in.Ref("_realPrice", _realPrice);
    in.Ref("_count", _count);
}

}  // namespace zr
