// The cool-down of the main menu's coins-for-an-ad offer: after LimitAdvertShowingInMainMenu
// rewarded views the offer waits AdsOptions.RewardTimeOut seconds (game time), or until the
// player comes back from a match finished after the wait began. One lazily created Instance.
#pragma once

#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/routine/RoutineScheduler.h"

namespace zr {

class AdvertForCoinsTimer {
public:
    static AdvertForCoinsTimer& Instance();

    // The period is RewardTimeOut seconds of the configuration in force now.
    AdvertForCoinsTimer();

    Event<> OnEndWaiting;

    // True when the next show time is now or earlier.
    bool IsCanShowCoinsAdvert() const;
    // The main menu was entered while the offer is unavailable.
    void EnterToMenu();
    // One coins advertisement was watched.
    void AdvertWasShowing();
    void EndWaiting();

    int WatchedAdsCount() const { return _watchedAdsCount; }
    bool IsWaiting() const { return _process.IsRunning(); }

    // A match ended with a result: the next menu entry ends the wait, unless a wait starts first.
    void MatchFinished();

private:
    void StartWaiting();
    Routine Wait();

    TimeSpan _period;
    DateTime _nextShow;
    RoutineHandle _process;
    int _watchedAdsCount = 0;
    bool _matchFinished = false;
};

}  // namespace zr
