/*
 * Separates the wish for a banner from the banner itself. ShowBanner only records the wish; the
 * Observation routine, started by Init, compares it with what is displayed and calls the adapter
 * when they differ. HideBanner acts on both at once, and a purchase notice leads to it.
 */
#include "game/services/AdsBannerDisplayer.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/routine/Routine.h"
#include "game/services/AdsPurchaseState.h"
#include "game/services/IAdsAdapter.h"
#include "game/storage/RoutineContainer.h"

namespace zr {
namespace {

struct BannerState {
    std::shared_ptr<IAdsAdapter> _adsAdapter;
    bool _isDisplayed = false;
    bool _isNeedDisplay = false;
    bool _isInit = false;
    bool _loaded = false;
    Subscription _productBought;
};

BannerState& State() {
    static BannerState* state = [] {
        auto* s = new BannerState();
        StaticState::Register([] { State() = BannerState(); });
        return s;
    }();
    return *state;
}

void Observe() {
    BannerState& s = State();
    // Until Init has set _loaded there is no adapter to call.
    if (!s._loaded || s._isNeedDisplay == s._isDisplayed) return;
    if (s._isNeedDisplay)
        s._adsAdapter->ShowBanner();
    else
        s._adsAdapter->HideBanner();
    s._isDisplayed = s._isNeedDisplay;
}

// Ends at its next wake-up once a reset has cleared _isInit.
Routine Observation() {
    while (State()._isInit) {
        Observe();
        co_await Seconds{AdsBannerDisplayer::ObservationTimeout};
    }
}

}  // namespace

void AdsBannerDisplayer::Init(std::shared_ptr<IAdsAdapter> adapter) {
    BannerState& s = State();
    if (s._isInit) {
        Log::Error(":: [AD banner] is init earlier");
        return;
    }
    // Leaves the displayer uninitialised, so no routine runs and the adapter is not kept.
    if (AdsPurchaseState::IsNoAdsBought()) {
        Log::Info(":: [AD banner] IsNoAdsBought");
        return;
    }
    if (!adapter) return;
    s._adsAdapter = std::move(adapter);
    // Set before the routine starts, because its loop ends at once when this is false.
    s._isInit = true;
    s._loaded = true;
    RoutineContainer::Start(Observation());
    s._productBought = AdsPurchaseState::OnRealProductBought().Scoped([] {
        Log::Info(":::[AD banner]  OnRealProductBought AdsBannerDisplayer HideBanner");
        HideBanner();
    });
}

void AdsBannerDisplayer::ShowBanner() {
    // May come before Init: the wish is kept and the first observation shows the banner.
    if (!AdsPurchaseState::IsNoAdsBought()) State()._isNeedDisplay = true;
}

void AdsBannerDisplayer::HideBanner() {
    BannerState& s = State();
    s._isNeedDisplay = false;
    // Both flags are cleared, so the next observation sees no difference and does not hide the
    // banner again.
    s._isDisplayed = false;
    if (s._isInit) s._adsAdapter->HideBanner();
}

bool AdsBannerDisplayer::IsInit() {
    return State()._isInit;
}
bool AdsBannerDisplayer::IsNeedDisplay() {
    return State()._isNeedDisplay;
}
bool AdsBannerDisplayer::IsDisplayed() {
    return State()._isDisplayed;
}

}  // namespace zr
