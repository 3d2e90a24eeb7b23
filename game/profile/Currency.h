// The coin balance: read from the profile on first use (a new player starts with the game
// data's StartCoinsValue), saved at every change, and announced with the signed difference.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Event.h"

namespace zr {

class Currency {
public:
    static constexpr std::string_view BalanceKey = "C";

    // Raised after every change with new − old (not when the balance is first read).
    static Event<int>& Updated();
    // Raised with new − old when a change whose save failed is taken back (the coins were never
    // the player's, nor spent).
    static Event<int>& Restored();

    static int Balance();
    // Stores the value and raises Updated.
    static void SetBalance(int value);
    // Clamped at the largest balance an int holds.
    static void AddCurrency(int value);
    // Only when the balance covers it; otherwise nothing changes (callers open the bank).
    static void RemoveCurrency(int value);
    // Asks for a rewarded advertisement; `successCallback` runs when it was watched and grants
    // whatever the caller gives for it.
    static void TryAddCurrencyForAds(std::function<void()> successCallback);
};

}  // namespace zr
