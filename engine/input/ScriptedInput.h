// An input driver that plays back what a test or the autopilot queued: key presses, mouse
// motion and buttons, touches and axis overrides. Queued actions land in the next frame's input
// phase; NextFrame() starts the following frame, so a script can span several frames:
//   script.BeginTouch(0, {100, 100}).NextFrame().MoveTouch(0, {120, 100}).NextFrame().EndTouch(0);
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputDriver.h"

namespace zr {

class ScriptedInput : public InputDriver {
public:
    ScriptedInput& PressKey(KeyCode key);
    ScriptedInput& ReleaseKey(KeyCode key);
    // Press now, release in the frame after.
    ScriptedInput& TapKey(KeyCode key);
    ScriptedInput& PressMouseButton(int button);
    ScriptedInput& ReleaseMouseButton(int button);
    ScriptedInput& MoveMouseTo(glm::vec2 position);
    ScriptedInput& MoveMouseBy(glm::vec2 delta);
    ScriptedInput& Scroll(glm::vec2 delta);
    ScriptedInput& BeginTouch(int fingerId, glm::vec2 position);
    ScriptedInput& MoveTouch(int fingerId, glm::vec2 position);
    ScriptedInput& EndTouch(int fingerId);
    ScriptedInput& CancelTouch(int fingerId);
    ScriptedInput& SetAxis(std::string axis, float value);
    ScriptedInput& ClearAxis(std::string axis);
    // Later calls go to the frame after the one being written.
    ScriptedInput& NextFrame();
    // Later calls go `frames` frames further on.
    ScriptedInput& Wait(int frames);

    // True when nothing is queued any more.
    bool idle() const { return _frames.empty(); }

    void Feed(InputSink& sink) override;

private:
    using Action = std::function<void(InputSink&)>;
    ScriptedInput& Queue(Action action, std::size_t offset = 0);

    std::deque<std::vector<Action>> _frames;
    std::size_t _cursor = 0;  // the frame being written, counted from the next one
};

}  // namespace zr
