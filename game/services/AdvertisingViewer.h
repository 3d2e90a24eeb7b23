// The one advertising facade: interstitials at the game's places (at most once per configured
// interval), rewarded videos with a short wait for a ready network, and the banner, all through
// the adapter the build's store chooses at start-up. The remove-ads purchase switches off
// interstitials and the banner; rewarded videos stay.
#pragma once

#include <functional>
#include <memory>

#include "engine/routine/Routine.h"
#include "game/config/Store.h"
#include "game/services/AdsType.h"
#include "game/services/IAdsAdapter.h"
#include "game/services/InterTimer.h"
#include "game/storage/Singleton.h"

namespace zr {

class AdvertisingViewer {
public:
    static constexpr const char* AdsErrorMessageKey = "ui.infobox.adserror";
    // The message banner's second argument for the "no advertisement" notice.
    static constexpr float AdsErrorMessageType = 1;
    static constexpr int ReadyChecks = 3;
    static constexpr float ReadyCheckInterval = 0.5f;  // seconds of game time

    using Callback = std::function<void()>;

    static AdvertisingViewer& Instance() { return Singleton<AdvertisingViewer>::Instance(); }

    // Chooses the adapter by the backend settings' store (the build's store when those are not
    // filled yet) and initialises it.
    void Init();
    // Initialises with this adapter: banner displayer and interstitial timer follow when the
    // adapter reports it is ready.
    void InitAdapter(std::shared_ptr<IAdsAdapter> adapter);
    // The adapter a store uses: AppLovin for Google Play and iOS, the portals' for theirs, the
    // fake one for every other store.
    static std::shared_ptr<IAdsAdapter> CreateAdapter(Store store);

    // Returns at once; the flow runs on the routine host. `successCallback` grants the reward,
    // `failCallback` runs for a view not completed (default: a warning), `exceptionCallback`
    // when no network could show a video within about a second.
    void ShowRewarded(Callback successCallback, Callback failCallback = {}, Callback exceptionCallback = {});
    // Shows an interstitial when one is due; `successCallback` runs exactly once either way.
    void ShowInterstitial(Callback successCallback, AdsCallPlace place);
    // Whether the remote configuration allows an interstitial at `place`.
    static bool IsNeedShow(AdsCallPlace place);

    void NotifyAdWasCanceled();
    void ResetAdvertFlag();

    // A rewarded request is in progress (until one of its callbacks ran).
    bool IsRewardAdvertShowing() const { return _isRewardAdvertShowing; }
    IAdsAdapter* Adapter() const { return _adapter.get(); }
    const InterTimer* GetInterTimer() const { return _interTimer.get(); }

private:
    Routine WaitReady(Callback successCallback, Callback failCallback, Callback exceptionCallback);
    bool IsInterstitialDue() const;
    Callback ThenResetFlag(Callback callback);

    std::shared_ptr<IAdsAdapter> _adapter;
    std::unique_ptr<InterTimer> _interTimer;
    bool _isRewardAdvertShowing = false;
};

}  // namespace zr
