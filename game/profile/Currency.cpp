/*
 * Holds the coin balance in process-wide state and mirrors it to storage. Changes go through
 * SetBalance, which stores the new value and then raises Updated; when storage reloads, the
 * balance is read again and a difference goes out through Restored instead.
 */
#include "game/profile/Currency.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <optional>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/match/zr_GameData.h"
#include "game/services/AdvertisingViewer.h"
#include "game/storage/DataStorage.h"

namespace zr {
namespace {

struct CurrencyState {
    std::optional<int> balance;  // read on first use
    Event<int> updated;
    Event<int> restored;
};

int StoredBalance() {
    return DataStorage::Instance().GetCounter(Currency::BalanceKey, zr_GameData::Instance()->StartCoinsValue,
                                              0, std::numeric_limits<int>::max());
}

CurrencyState& State() {
    static CurrencyState* state = [] {
        auto* s = new CurrencyState();
        // The object itself lives as long as the process; a static-state reset only empties it, so
        // the next Balance call reads storage again.
        StaticState::Register([] {
            State().balance.reset();
            State().updated.Clear();
            State().restored.Clear();
        });
        // Coins whose save was taken back were never the player's.
        DataStorage::RegisterReload([] {
            CurrencyState& held = State();
            // A balance not read yet needs no correction, since its first read takes the stored
            // value.
            if (!held.balance) return;
            const int before = *held.balance;
            held.balance = StoredBalance();
            if (*held.balance != before) held.restored.Raise(*held.balance - before);
        });
        return s;
    }();
    return *state;
}

}  // namespace

Event<int>& Currency::Updated() {
    return State().updated;
}

Event<int>& Currency::Restored() {
    return State().restored;
}

int Currency::Balance() {
    CurrencyState& state = State();
    if (!state.balance) {
        state.balance = StoredBalance();
        // Saving at the first read makes a new player's starting coins part of the profile.
        DataStorage::Instance().Save(BalanceKey, *state.balance);
    }
    return *state.balance;
}

void Currency::SetBalance(int value) {
    // The old value is fetched first, which also loads the balance if needed; listeners are told
    // last, so they already see the new balance.
    const int old = Balance();
    State().balance = value;
    DataStorage::Instance().Save(BalanceKey, value);
    Updated().Raise(value - old);
}

void Currency::AddCurrency(int value) {
    // Added in 64 bits because an int could overflow: 2147483000 + 1000 is cut to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(Balance()) + value;
    SetBalance(static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

void Currency::RemoveCurrency(int value) {
    if (Balance() >= value) SetBalance(Balance() - value);
}

void Currency::TryAddCurrencyForAds(std::function<void()> successCallback) {
    // An exception thrown while asking for the advertisement is logged and does not reach the
    // caller.
    try {
        AdvertisingViewer::Instance().ShowRewarded(std::move(successCallback));
    } catch (const std::exception& e) {
        Log::Error(Format("ShowRewardedAdsThread: {0}", e.what()));
    }
}

}  // namespace zr
