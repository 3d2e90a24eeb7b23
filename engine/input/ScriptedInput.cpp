/*
 * Records input actions as closures in one slot per frame and plays back one slot per Feed. The
 * script methods write to the slot at _cursor, NextFrame and Wait move it on, and Feed takes the
 * front slot and moves it back by one, so scripting and playback can be interleaved.
 */
#include "engine/input/ScriptedInput.h"

namespace zr {

// Missing slots are filled with empty ones: with nothing queued, _cursor 2 and offset 1 leave four
// slots, the action in the last.
ScriptedInput& ScriptedInput::Queue(Action action, std::size_t offset) {
    const std::size_t frame = _cursor + offset;
    while (_frames.size() <= frame) _frames.emplace_back();
    _frames[frame].push_back(std::move(action));
    return *this;
}

ScriptedInput& ScriptedInput::PressKey(KeyCode key) {
    return Queue([key](InputSink& s) { s.KeyDown(key); });
}

ScriptedInput& ScriptedInput::ReleaseKey(KeyCode key) {
    return Queue([key](InputSink& s) { s.KeyUp(key); });
}

// _cursor stays put, so calls chained after this one still belong to the frame of the press.
ScriptedInput& ScriptedInput::TapKey(KeyCode key) {
    PressKey(key);
    return Queue([key](InputSink& s) { s.KeyUp(key); }, 1);
}

ScriptedInput& ScriptedInput::PressMouseButton(int button) {
    return Queue([button](InputSink& s) { s.MouseButtonDown(button); });
}

ScriptedInput& ScriptedInput::ReleaseMouseButton(int button) {
    return Queue([button](InputSink& s) { s.MouseButtonUp(button); });
}

ScriptedInput& ScriptedInput::MoveMouseTo(glm::vec2 position) {
    return Queue([position](InputSink& s) { s.MouseMoveTo(position); });
}

ScriptedInput& ScriptedInput::MoveMouseBy(glm::vec2 delta) {
    return Queue([delta](InputSink& s) { s.MouseMoveBy(delta); });
}

ScriptedInput& ScriptedInput::Scroll(glm::vec2 delta) {
    return Queue([delta](InputSink& s) { s.MouseScroll(delta); });
}

ScriptedInput& ScriptedInput::BeginTouch(int fingerId, glm::vec2 position) {
    return Queue([fingerId, position](InputSink& s) { s.TouchBegan(fingerId, position); });
}

ScriptedInput& ScriptedInput::MoveTouch(int fingerId, glm::vec2 position) {
    return Queue([fingerId, position](InputSink& s) { s.TouchMoved(fingerId, position); });
}

ScriptedInput& ScriptedInput::EndTouch(int fingerId) {
    return Queue([fingerId](InputSink& s) { s.TouchEnded(fingerId); });
}

ScriptedInput& ScriptedInput::CancelTouch(int fingerId) {
    return Queue([fingerId](InputSink& s) { s.TouchCanceled(fingerId); });
}

ScriptedInput& ScriptedInput::SetAxis(std::string axis, float value) {
    return Queue([axis = std::move(axis), value](InputSink& s) { s.SetAxis(axis, value); });
}

ScriptedInput& ScriptedInput::ClearAxis(std::string axis) {
    return Queue([axis = std::move(axis)](InputSink& s) { s.ClearAxis(axis); });
}

ScriptedInput& ScriptedInput::NextFrame() { return Wait(1); }

// Waited frames exist as empty slots, so idle() stays false until they have been fed. Zero or less
// does not move _cursor.
ScriptedInput& ScriptedInput::Wait(int frames) {
    if (frames > 0) _cursor += static_cast<std::size_t>(frames);
    while (_frames.size() <= _cursor) _frames.emplace_back();
    return *this;
}

void ScriptedInput::Feed(InputSink& sink) {
    if (_frames.empty()) return;
    // The slot is taken out and _cursor adjusted before the actions run, so one that queues more
    // writes to later frames, not to the list being walked.
    auto actions = std::move(_frames.front());
    _frames.pop_front();
    if (_cursor > 0) --_cursor;
    for (auto& action : actions) action(sink);
}

}  // namespace zr
