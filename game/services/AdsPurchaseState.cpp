/*
 * Lets advertising read the stored remove-ads key and hear of purchases through one shared event.
 */
#include "game/services/AdsPurchaseState.h"

#include "engine/core/StaticState.h"
#include "game/storage/DataStorage.h"

namespace zr {
namespace {

Event<>& BoughtEvent() {
    static Event<>* event = [] {
        auto* e = new Event<>();
        // Cleared in place, so references to the event stay valid.
        StaticState::Register([] { BoughtEvent().Clear(); });
        return e;
    }();
    return *event;
}

}  // namespace

bool AdsPurchaseState::IsNoAdsBought() {
    // Read from storage at each call, so no copy can go stale.
    return DataStorage::Instance().HasKey(NoAdsKey);
}
Event<>& AdsPurchaseState::OnRealProductBought() {
    return BoughtEvent();
}
void AdsPurchaseState::RaiseRealProductBought() {
    BoughtEvent().Raise();
}

}  // namespace zr
