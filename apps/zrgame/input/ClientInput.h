// The client's input driver: what the window reports (or a script plays) is queued here in the
// engine's terms and handed to the input system at the next input phase. On the desktop path
// the mouse is the mouse; on the mobile path the mouse's left button is finger 0 and real
// touches are fingers 1 and up, so the touch controls work with either. Releasing everything
// (focus lost) lifts every key, button and finger still down, so nothing sticks.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/InputDriver.h"
#include "engine/input/KeyCode.h"

namespace zr {

class ClientInput : public InputDriver {
public:
    static constexpr int kMouseFinger = 0;

    explicit ClientInput(bool mobile) : _mobile(mobile) {}
    bool mobile() const { return _mobile; }

    // Asked before a primary press (left button, or the mouse finger) reaches the game; true
    // keeps the press and its release from the game (the client used it: an open list, taking
    // the pointer).
    std::function<bool(glm::vec2)> pressFilter;

    void Key(KeyCode key, bool down);
    // Positions are screen pixels, origin bottom-left.
    void MouseMoveTo(glm::vec2 position);
    // Motion of a captured mouse (pixels, y up).
    void MouseMoveBy(glm::vec2 delta);
    void MouseButton(int button, bool down);
    void Scroll(glm::vec2 delta);
    // A finger of the touch screen, by the device's id.
    void FingerDown(long long finger, glm::vec2 position);
    void FingerMove(long long finger, glm::vec2 position);
    void FingerUp(long long finger);
    void ReleaseAll();

    glm::vec2 mousePosition() const { return _mouse; }
    bool mouseHeld(int button) const { return _buttons.count(button) > 0; }

    void Feed(InputSink& sink) override;

private:
    using Event = std::function<void(InputSink&)>;
    int FingerId(long long finger);

    bool _mobile;
    glm::vec2 _mouse{0.0f};
    std::set<KeyCode> _keys;
    std::set<int> _buttons;
    bool _swallowed = false;  // the held primary press went to the client
    std::map<long long, int> _fingers;
    std::vector<Event> _queue;
};

}  // namespace zr
