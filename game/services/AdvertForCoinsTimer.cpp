#include "game/services/AdvertForCoinsTimer.h"

#include "engine/core/Clock.h"
#include "engine/core/StaticState.h"
#include "game/config/ConfigWeb.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/storage/RoutineContainer.h"
#include "game/storage/Singleton.h"

namespace zr {
namespace {

std::function<bool()>& MatchResultQuery() {
    static std::function<bool()>* query = [] {
        auto* q = new std::function<bool()>();
        StaticState::Register([] { MatchResultQuery() = nullptr; });
        return q;
    }();
    return *query;
}

bool LastMatchHasResult() {
    if (MatchResultQuery()) return MatchResultQuery()();
    return BattleData::matchResult != BattleData::MatchResult::None;
}

}  // namespace

AdvertForCoinsTimer& AdvertForCoinsTimer::Instance() {
    return Singleton<AdvertForCoinsTimer>::Instance();
}

AdvertForCoinsTimer::AdvertForCoinsTimer()
    : _period(TimeSpan::FromSeconds(ConfigWeb::Data().AdsOptions.RewardTimeOut)), _nextShow(Clock::Now()) {}

void AdvertForCoinsTimer::SetMatchResultQuery(std::function<bool()> hasMatchResult) {
    MatchResultQuery() = std::move(hasMatchResult);
}

bool AdvertForCoinsTimer::IsCanShowCoinsAdvert() const {
    return _nextShow <= Clock::Now();
}

void AdvertForCoinsTimer::EnterToMenu() {
    if (LastMatchHasResult()) {
        EndWaiting();  // coming back from a match makes the offer available again at once
        return;
    }
    if (!IsWaiting()) StartWaiting();
}

void AdvertForCoinsTimer::AdvertWasShowing() {
    ++_watchedAdsCount;
    if (_watchedAdsCount >= zr_GameData::Instance()->LimitAdvertShowingInMainMenu && !IsWaiting())
        StartWaiting();
}

void AdvertForCoinsTimer::EndWaiting() {
    _watchedAdsCount = 0;
    _nextShow = Clock::Now();
    if (_process.IsRunning()) RoutineContainer::Stop(_process);
    OnEndWaiting.Raise();
    _process = RoutineHandle();
}

void AdvertForCoinsTimer::StartWaiting() {
    _process = RoutineContainer::Start(Wait());
}

Routine AdvertForCoinsTimer::Wait() {
    _nextShow = Clock::Now() + _period;
    co_await Seconds{static_cast<float>(_period.TotalSeconds())};
    EndWaiting();
}

}  // namespace zr
