// What the player has bought for real money (no advertising, all missions, the premium battle
// pass and the previous season's offer), and how a completed store purchase is applied: coin
// packs add their coins, the others set their flag. Every real-money purchase also switches
// advertising off. Each flag is stored as the presence of its key.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace zr {

struct Product;

class PurchaseData {
public:
    static constexpr std::string_view BattlePassPreviousSeasonOfferId = "pass_prev_season";
    static constexpr std::string_view BattlePassPremiumKey = "pass_premium";
    static constexpr std::string_view NoAdsKey = "removeads";
    static constexpr std::string_view AllMissionsKey = "allmissions";
    static constexpr std::string_view GoldID = "gold";  // an id holding it is a coin pack

    // The process's record, loaded on first access (creation is serialised: a store
    // notification may arrive from another thread).
    static PurchaseData& Instance();

    bool IsNoAdsBought() const { return _isNoAds; }
    bool IsAllMissionsBought() const { return _isAllMissions; }
    static bool IsBattlePassPremium();
    // Bought in the current season; the battle pass clears it at each season change.
    static bool BattlePassPreviousSeasonAvailable();
    // Raised whenever the no-advertising flag is set.
    static Event<>& OnRealProductBought();
    // What was bought, as stored (again, after saves were taken back).
    void ReadStored();

    // A completed store purchase: by the product's kind, then the analytics event, then no ads.
    void BuyProduct(const Product& product);
    // A purchase known only by its id (GamePush, the arsenal's weapon purchase): applied as
    // consumable and as non-consumable, then no ads; no analytics event.
    void BuyProduct(const std::string& productId);
    // A battle-pass product paid in coins where the store takes no payments: its flag alone
    // (advertising stays on; nothing is bought for real money). Other ids do nothing.
    void BuyProductForCoins(const std::string& productId);
    void SetNoAds();
    static void ResetBattlePassPreviousSeasonOffer();

    PurchaseData();

private:
    void ApplyNonConsumable(const std::string& id);
    void ApplyConsumable(const std::string& id);

    static std::mutex _balanceLock;
    bool _isNoAds = false;
    bool _isAllMissions = false;
};

}  // namespace zr
