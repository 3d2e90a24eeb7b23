/*
 * Runs two clocks from Update: the countdown before play and the match time. Each is clamped at
 * zero and shown through a method that acts only when its rounded-up second changes.
 * StartCountDown holds the match clock still, and StartTimer ends the countdown and sets it going.
 * The countdown running out does not start the match; the caller does that.
 */
#include "kit/timer/MatchTimer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace zr {

void MatchTimer::Deserialize(const FieldReader& in) {
    in.Ref("timeLabel", _timeLabel);
    in.Ref("countDownLabel", _countDownLabel);
}

void MatchTimer::SetCountDownLabel(Label* label) { _countDownLabel = label; }

void MatchTimer::StartCountDown(float seconds, float matchSeconds) {
    _remaining = std::max(matchSeconds, 0.0f);
    _running = false;
    _finished = false;
    // No rounded time is ever -1, so this forces the label and the event to refresh even when the
    // second is the same.
    _shownSeconds = -1;
    ShowTime();
    _countDown = std::max(seconds, 0.0f);
    _shownCountDown = -1;
    ShowCountDown();
}

void MatchTimer::StartTimer(float seconds) {
    // Zeroed first so that ShowCountDown clears and hides the label at once.
    _countDown = 0;
    ShowCountDown();
    _remaining = std::max(seconds, 0.0f);
    _running = true;
    _finished = false;
    _shownSeconds = -1;
    ShowTime();
}

std::string MatchTimer::TimeText() const {
    const int seconds = static_cast<int>(std::ceil(_remaining));
    // 89.2 s left rounds up to 90 and shows as 01:30.
    return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

void MatchTimer::Update() {
    if (_countDown > 0) {
        _countDown = std::max(_countDown - Time::deltaTime(), 0.0f);
        ShowCountDown();
    }
    if (!_running) return;
    _remaining = std::max(_remaining - Time::deltaTime(), 0.0f);
    ShowTime();
    if (_remaining > 0) return;
    // The state is settled before the event, so a listener may call StartTimer and have the
    // restart stand.
    _running = false;
    _finished = true;
    onFinish.Raise();
}

void MatchTimer::ShowTime() {
    const int seconds = static_cast<int>(std::ceil(_remaining));
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (Label* label = _timeLabel.Get()) label->SetText(TimeText());
    // Raised with or without a label.
    onSecondsChanged.Raise(seconds);
}

void MatchTimer::ShowCountDown() {
    const int seconds = static_cast<int>(std::ceil(_countDown));
    if (seconds == _shownCountDown) return;
    _shownCountDown = seconds;
    Label* label = _countDownLabel.Get();
    if (!label) return;
    label->SetText(seconds > 0 ? std::to_string(seconds) : std::string());
    label->gameObject().SetActive(seconds > 0);
}

}  // namespace zr
