#include "kit/timer/MatchTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace zr {

void MatchTimer::Deserialize(const FieldReader& in) { in.Ref("timeLabel", _timeLabel); }

void MatchTimer::StartTimer(float seconds) {
    _remaining = std::max(seconds, 0.0f);
    _running = true;
    _finished = false;
    _shownSeconds = -1;
    ShowTime();
}

std::string MatchTimer::TimeText() const {
    const int seconds = static_cast<int>(std::ceil(_remaining));
    return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void MatchTimer::Update() {
    if (!_running) return;
    _remaining = std::max(_remaining - Time::deltaTime(), 0.0f);
    ShowTime();
    if (_remaining > 0) return;
    _running = false;
    _finished = true;
    onFinish.Raise();
}

void MatchTimer::ShowTime() {
    const int seconds = static_cast<int>(std::ceil(_remaining));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (Label* label = _timeLabel.Get()) label->SetText(TimeText());
    onSecondsChanged.Raise(seconds);
}

}  // namespace zr
