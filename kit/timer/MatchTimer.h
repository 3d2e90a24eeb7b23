// The match clock: counts a match's time down in game seconds once started, shows it as
// "mm:ss" on its label when it has one, and says when the time is up (once). Before that it can
// show the start countdown: the whole seconds left on a label of their own, the clock standing
// at the match's full time.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Label;

class MatchTimer : public Component {
public:
    // Starts (or restarts) a countdown of `seconds` (>= 0).
    void StartTimer(float seconds);
    void StopTimer() { _running = false; }
    // Shows the countdown of `seconds` before play and the clock at `matchSeconds`, not running;
    // the countdown's label hides when it runs out or the timer starts.
    void StartCountDown(float seconds, float matchSeconds);
    void SetCountDownLabel(Label* label);
    bool isRunning() const { return _running; }
    bool isFinished() const { return _finished; }
    float RemainingTime() const { return _remaining; }
    // "mm:ss" of the remaining time, whole seconds rounded up.
    std::string TimeText() const;

    Event<int> onSecondsChanged;  // whole seconds left, on every change
    Event<> onFinish;

    // Fields: "timeLabel", "countDownLabel" (paths of Labels).
    void Deserialize(const FieldReader& in);

protected:
    void Update() override;

private:
    void ShowTime();
    void ShowCountDown();

    Handle<Label> _timeLabel;
    Handle<Label> _countDownLabel;
    float _remaining = 0;
    float _countDown = 0;
    int _shownCountDown = -1;
    int _shownSeconds = -1;
    bool _running = false;
    bool _finished = false;
};

}  // namespace zr
