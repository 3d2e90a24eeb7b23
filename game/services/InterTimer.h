// The minimum interval between interstitials, on the local wall clock. Due from its creation;
// each interstitial that was shown pushes it AdsOptions.InterTimeOut seconds ahead.
#pragma once

#include "engine/core/DateTime.h"

namespace zr {

class InterTimer {
public:
    InterTimer();

    // True when the next show time is strictly earlier than now.
    bool IsCanShow() const;
    // Next show = now + the configured InterTimeOut (read now).
    void Restart();
    DateTime NextShow() const { return _nextShow; }

private:
    TimeSpan _period;  // unused: the interval is read from the configuration at each restart
    DateTime _nextShow;
};

}  // namespace zr
