/*
 * Window events are turned into closures on _queue, and Feed later plays them into an InputSink in
 * the order they arrived. The held keys, buttons and fingers are updated at once, so a repeated
 * press, or a release with no press before it, is dropped before it is queued. ReleaseAll goes
 * through the same release methods, so its releases also wait in the queue for the next Feed.
 */
#include "apps/zrgame/input/ClientInput.h"

#include <algorithm>
#include <utility>

#include "engine/input/InputSink.h"

namespace zr {

void ClientInput::Key(KeyCode key, bool down) {
    if (key == KeyCode::None) return;
    // Held keys repeat in the window; the game wants one press.
    if (down ? !_keys.insert(key).second : _keys.erase(key) == 0) return;
    _queue.push_back([key, down](InputSink& s) { down ? s.KeyDown(key) : s.KeyUp(key); });
}

void ClientInput::MouseMoveTo(glm::vec2 position) {
    _mouse = position;
    if (_mobile) {
        if (_buttons.count(0)) _queue.push_back([position](InputSink& s) { s.TouchMoved(kMouseFinger, position); });
        return;
    }
    _queue.push_back([position](InputSink& s) { s.MouseMoveTo(position); });
}

void ClientInput::MouseMoveBy(glm::vec2 delta) {
    _mouse += delta;
    _queue.push_back([delta](InputSink& s) { s.MouseMoveBy(delta); });
}

void ClientInput::MouseButton(int button, bool down) {
    if (down ? !_buttons.insert(button).second : _buttons.erase(button) == 0) return;
    // The filter is asked only on the press. Its answer is kept in _swallowed, so the matching
    // release is dropped too, whatever the filter would say by then.
    if (button == 0 && down) _swallowed = pressFilter && pressFilter(_mouse);
    if (button == 0 && _swallowed) {
        if (!down) _swallowed = false;
        return;
    }
    if (_mobile && button == 0) {
        const glm::vec2 at = _mouse;
        _queue.push_back([at, down](InputSink& s) { down ? s.TouchBegan(kMouseFinger, at) : s.TouchEnded(kMouseFinger); });
        return;
    }
    _queue.push_back([button, down](InputSink& s) { down ? s.MouseButtonDown(button) : s.MouseButtonUp(button); });
}

void ClientInput::Scroll(glm::vec2 delta) {
    _queue.push_back([delta](InputSink& s) { s.MouseScroll(delta); });
}

// With fingers 1 and 2 down, lifting 1 frees that id: the next new finger gets 1 while the other
// stays 2.
int ClientInput::FingerId(long long finger) {
    auto it = _fingers.find(finger);
    if (it != _fingers.end()) return it->second;
    // The lowest id not in use, as phones number fingers.
    int id = kMouseFinger + 1;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    _fingers.emplace(finger, id);
    return id;
}

void ClientInput::FingerDown(long long finger, glm::vec2 position) {
    if (_fingers.count(finger)) return;
    const int id = FingerId(finger);
    _queue.push_back([id, position](InputSink& s) { s.TouchBegan(id, position); });
}

void ClientInput::FingerMove(long long finger, glm::vec2 position) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) return;
    const int id = it->second;
    _queue.push_back([id, position](InputSink& s) { s.TouchMoved(id, position); });
}

void ClientInput::FingerUp(long long finger) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) return;
    const int id = it->second;
    _fingers.erase(it);
    _queue.push_back([id](InputSink& s) { s.TouchEnded(id); });
}

void ClientInput::ReleaseAll() {
    // The loops walk copies, because each release erases from the container it came from.
    for (KeyCode key : std::set<KeyCode>(_keys)) Key(key, false);
    for (int button : std::set<int>(_buttons)) MouseButton(button, false);
    for (auto& [finger, id] : std::map<long long, int>(_fingers)) FingerUp(finger);
}

void ClientInput::Feed(InputSink& sink) {
    // The queue is taken out first, so an event queued while these run waits for the next Feed and
    // cannot disturb the loop.
    auto queue = std::exchange(_queue, {});
    for (auto& event : queue) event(sink);
}

}  // namespace zr
