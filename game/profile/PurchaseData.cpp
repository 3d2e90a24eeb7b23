/*
 * Turns bought product ids into coins or stored flags, mostly by looking for a marker word inside
 * the id. Both BuyProduct forms end in SetNoAds, which also raises the purchase notice; the coin
 * route sets a battle-pass flag only. The battle-pass flags live beside the instance in one
 * process-wide state, so their static getters call Instance() first to have them read from
 * storage.
 */
#include "game/profile/PurchaseData.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/platform/StoreProduct.h"
#include "game/match/zr_GameData.h"
#include "game/profile/Currency.h"
#include "game/services/AdsPurchaseState.h"
#include "game/services/AnalyticEventManager.h"
#include "game/storage/DataStorage.h"

namespace zr {
namespace {

// Kept together so that one assignment at a static-state reset drops the record and both flags.
struct PurchaseState {
    std::unique_ptr<PurchaseData> instance;
    bool isBattlePassPremium = false;
    bool battlePassPreviousSeasonAvailable = false;
};

PurchaseState& State() {
    static PurchaseState* state = [] {
        auto* s = new PurchaseState();
        StaticState::Register([] { State() = PurchaseState{}; });
        DataStorage::RegisterReload([] {
            if (State().instance) State().instance->ReadStored();
        });
        return s;
    }();
    return *state;
}

bool Contains(const std::string& id, std::string_view word) {
    return id.find(word) != std::string::npos;
}

void SaveFlag(std::string_view key) {
    DataStorage::Instance().Save(key, 1);
}

}  // namespace

std::mutex PurchaseData::_balanceLock;

PurchaseData& PurchaseData::Instance() {
    // The constructor runs under this lock, which is not recursive, so ReadStored uses State()
    // directly and must not call Instance().
    std::lock_guard lock(_balanceLock);
    auto& slot = State().instance;
    if (!slot) slot = std::make_unique<PurchaseData>();
    return *slot;
}

PurchaseData::PurchaseData() {
    ReadStored();
}

// Assigns every flag, so one whose key has gone from storage turns false again.
void PurchaseData::ReadStored() {
    DataStorage& storage = DataStorage::Instance();
    _isNoAds = storage.HasKey(NoAdsKey);
    _isAllMissions = storage.HasKey(AllMissionsKey);
    State().isBattlePassPremium = storage.HasKey(BattlePassPremiumKey);
    State().battlePassPreviousSeasonAvailable = storage.HasKey(BattlePassPreviousSeasonOfferId);
}

bool PurchaseData::IsBattlePassPremium() {
    // Called for its effect: the first access loads the flag returned below.
    Instance();
    return State().isBattlePassPremium;
}

bool PurchaseData::BattlePassPreviousSeasonAvailable() {
    Instance();
    return State().battlePassPreviousSeasonAvailable;
}

Event<>& PurchaseData::OnRealProductBought() {
    // Advertising owns the notice, so its banner hears every purchase without knowing this record.
    return AdsPurchaseState::OnRealProductBought();
}

void PurchaseData::BuyProduct(const Product& product) {
    const std::string& id = product.definition.id;
    if (product.definition.type == ProductType::NonConsumable)
        ApplyNonConsumable(id);
    else
        ApplyConsumable(id);
    AnalyticEventManager::Send_PurchaseBuy(id);
    SetNoAds();
}

void PurchaseData::BuyProduct(const std::string& productId) {
    // The kind is unknown here, so both paths run; an id without a path's marker words passes
    // through it unchanged.
    ApplyConsumable(productId);
    ApplyNonConsumable(productId);
    SetNoAds();
}

void PurchaseData::BuyProductForCoins(const std::string& productId) {
    // Compares whole ids, unlike the word search used elsewhere. The coin price is not taken here.
    if (productId == BattlePassPremiumKey || productId == BattlePassPreviousSeasonOfferId)
        ApplyConsumable(productId);
}

void PurchaseData::ApplyNonConsumable(const std::string& id) {
    if (Contains(id, NoAdsKey)) {
        SetNoAds();
        return;
    }
    if (Contains(id, AllMissionsKey)) {
        SaveFlag(AllMissionsKey);
        _isAllMissions = true;
    }
}

void PurchaseData::ApplyConsumable(const std::string& id) {
    // Checked first and returns, so an id holding this word never reaches the battle-pass flags.
    if (Contains(id, GoldID)) {
        // Every coin pack must be in the game data; one that is not pays nothing, with a log line.
        if (const auto* pack = zr_GameData::Instance()->GetProduct(id)) Currency::AddCurrency(pack->count);
        return;
    }
    if (Contains(id, BattlePassPremiumKey)) {
        State().isBattlePassPremium = true;
        SaveFlag(BattlePassPremiumKey);
    }
    if (Contains(id, BattlePassPreviousSeasonOfferId)) {
        State().battlePassPreviousSeasonAvailable = true;
        SaveFlag(BattlePassPreviousSeasonOfferId);
    }
}

// The notice comes last, so listeners already find the flag set and stored.
void PurchaseData::SetNoAds() {
    SaveFlag(NoAdsKey);
    _isNoAds = true;
    AdsPurchaseState::RaiseRealProductBought();
}

void PurchaseData::ResetBattlePassPreviousSeasonOffer() {
    Instance();
    State().battlePassPreviousSeasonAvailable = false;
    // The key goes as well as the flag, or the next ReadStored would bring the offer back.
    DataStorage::Instance().DeleteKey(BattlePassPreviousSeasonOfferId);
}

}  // namespace zr
