/*
 * Holds the moment after which an interstitial is allowed: Restart at 12:00:00 with a timeout of
 * 60 keeps IsCanShow false up to and including 12:01:00.
 */
#include "game/services/InterTimer.h"

#include "engine/core/Clock.h"
#include "game/config/ConfigWeb.h"

namespace zr {

InterTimer::InterTimer() : _nextShow(Clock::Now()) {}

bool InterTimer::IsCanShow() const {
    return _nextShow < Clock::Now();
}

void InterTimer::Restart() {
    _nextShow = Clock::Now().AddSeconds(ConfigWeb::Data().AdsOptions.InterTimeOut);
}

}  // namespace zr
