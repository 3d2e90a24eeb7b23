/*
 * Decides when the menu may offer an advert for coins. A wait starts on entering the menu without
 * a finished match, or when enough adverts were watched; it ends after the period or on returning
 * from a match.
 */
#include "game/services/AdvertForCoinsTimer.h"

#include <utility>

#include "engine/core/Clock.h"
#include "game/config/ConfigWeb.h"
#include "game/match/zr_GameData.h"
#include "game/storage/RoutineContainer.h"
#include "game/storage/Singleton.h"

namespace zr {

AdvertForCoinsTimer& AdvertForCoinsTimer::Instance() {
    return Singleton<AdvertForCoinsTimer>::Instance();
}

AdvertForCoinsTimer::AdvertForCoinsTimer()
    : _period(TimeSpan::FromSeconds(ConfigWeb::Data().AdsOptions.RewardTimeOut)), _nextShow(Clock::Now()) {}

bool AdvertForCoinsTimer::IsCanShowCoinsAdvert() const {
    return _nextShow <= Clock::Now();
}

void AdvertForCoinsTimer::MatchFinished() {
    _matchFinished = true;
}

void AdvertForCoinsTimer::EnterToMenu() {
    // Coming back from a match makes the offer available again at once, once per match.
    if (std::exchange(_matchFinished, false)) {
        EndWaiting();
        return;
    }
    // A wait already running is left alone, so entering the menu again does not prolong it.
    if (!IsWaiting()) StartWaiting();
}

void AdvertForCoinsTimer::AdvertWasShowing() {
    ++_watchedAdsCount;
    // With a limit of 3, the third advert starts the wait.
    if (_watchedAdsCount >= zr_GameData::Instance()->LimitAdvertShowingInMainMenu && !IsWaiting())
        StartWaiting();
}

void AdvertForCoinsTimer::EndWaiting() {
    _watchedAdsCount = 0;
    _nextShow = Clock::Now();
    if (_process.IsRunning()) RoutineContainer::Stop(_process);
    // Raised after the count and time are reset, so listeners already find the offer available.
    OnEndWaiting.Raise();
    _process = RoutineHandle();
}

void AdvertForCoinsTimer::StartWaiting() {
    _matchFinished = false;  // only a match finished from now on ends this wait
    _process = RoutineContainer::Start(Wait());
}

Routine AdvertForCoinsTimer::Wait() {
    _nextShow = Clock::Now() + _period;
    co_await Seconds{static_cast<float>(_period.TotalSeconds())};
    EndWaiting();
}

}  // namespace zr
