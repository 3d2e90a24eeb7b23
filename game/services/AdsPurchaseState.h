// What advertising needs to know of the player's purchases: whether the remove-ads product was
// bought (the purchase records keep it as the presence of the stored key "removeads"), and a
// notice whenever a real-money product was bought, since every such purchase switches ads off.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace zr {

class AdsPurchaseState {
public:
    static constexpr std::string_view NoAdsKey = "removeads";

    static bool IsNoAdsBought();
    static Event<>& OnRealProductBought();
    // Called by whoever applies a real-money purchase, after the flag is stored.
    static void RaiseRealProductBought();
};

}  // namespace zr
