// What advertising needs to know of the player's purchases: whether the remove-ads product was
// bought, and a notice whenever a real-money product was bought (every one also switches ads off).
// The purchase records keep the flag as the presence of the stored key "removeads"; they raise
// OnRealProductBought through RaiseRealProductBought when they set it.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace zr {

class AdsPurchaseState {
public:
    static constexpr std::string_view NoAdsKey = "removeads";

    static bool IsNoAdsBought();
    static Event<>& OnRealProductBought();
    static void RaiseRealProductBought();
};

}  // namespace zr
