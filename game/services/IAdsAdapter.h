// One ad network behind the advertising facade. Callbacks run on the main thread; an adapter
// whose network answers on another thread hands them over first.
#pragma once

#include <functional>

#include "game/services/AdsType.h"

namespace zr {

class IAdsAdapter {
public:
    using Callback = std::function<void()>;

    virtual ~IAdsAdapter() = default;

    virtual bool IsSupportAndReady(AdsType type) = 0;
    // `callback` runs once the adapter can be used.
    virtual void Init(Callback callback) = 0;
    // `successCallback` only for a view the network reports completed, `failCallback` otherwise.
    virtual void ShowRewarded(Callback successCallback, Callback failCallback) = 0;
    // `callback` is the caller's continuation: it runs once the interstitial is over or was not shown.
    virtual void ShowInterstitial(Callback callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void LoadBanner(Callback callback) = 0;
    virtual bool IsLoadedBanner() const = 0;
};

}  // namespace zr
