/*
 * Puts a temporary sink between a wrapped driver and the real one. Each report becomes an
 * InputEvent, goes to the listener if there is one, and is then replayed into the real sink, all
 * within the driver's own Feed call.
 */
#include "engine/input/InputRecorder.h"

namespace zr {
namespace {

// What the source reports, turned into raw events on their way to the real sink.
class RoundingSink : public InputSink {
public:
    RoundingSink(InputSink& target, const InputRecorder::Listener& listener)
        : _target(target), _listener(listener) {}

    void KeyDown(KeyCode key) override { Pass(InputEvent::Key(key, true)); }
    void KeyUp(KeyCode key) override { Pass(InputEvent::Key(key, false)); }
    void MouseButtonDown(int button) override { Pass(InputEvent::MouseButton(button, true)); }
    void MouseButtonUp(int button) override { Pass(InputEvent::MouseButton(button, false)); }
    // The code is 0 because ApplyTo doesn't read it for mouse motion or scroll.
    void MouseMoveTo(glm::vec2 p) override { Pass(InputEvent::Pointer(InputEvent::Kind::MouseMoveTo, 0, p)); }
    void MouseMoveBy(glm::vec2 d) override { Pass(InputEvent::Pointer(InputEvent::Kind::MouseMoveBy, 0, d)); }
    void MouseScroll(glm::vec2 d) override { Pass(InputEvent::Pointer(InputEvent::Kind::MouseScroll, 0, d)); }
    void TouchBegan(int finger, glm::vec2 p) override {
        Pass(InputEvent::Pointer(InputEvent::Kind::TouchBegan, finger, p));
    }
    void TouchMoved(int finger, glm::vec2 p) override {
        Pass(InputEvent::Pointer(InputEvent::Kind::TouchMoved, finger, p));
    }
    void TouchEnded(int finger) override { Pass({.kind = InputEvent::Kind::TouchEnded, .code = finger}); }
    void TouchCanceled(int finger) override {
        Pass({.kind = InputEvent::Kind::TouchCanceled, .code = finger});
    }
    void SetAxis(std::string_view axis, float value) override { Pass(InputEvent::Axis(axis, value)); }
    void ClearAxis(std::string_view axis) override { Pass(InputEvent::Clear(axis)); }

private:
    // Both sides get the same event, the listener first. The target is reached only through
    // ApplyTo, so the unrounded value can't slip past; a new sink method must come through here
    // too.
    void Pass(const InputEvent& event) {
        if (_listener) _listener(event);
        event.ApplyTo(_target);
    }

    // Both members are references, so this object must not outlive the Feed call that creates it.
    InputSink& _target;
    const InputRecorder::Listener& _listener;
};

}  // namespace

InputRecorder::InputRecorder(std::shared_ptr<InputDriver> source, Listener listener)
    : _source(std::move(source)), _listener(std::move(listener)) {}

// The source must not be null, and it must not keep the sink it is given: the wrapper lives on the
// stack and is gone when Feed returns.
void InputRecorder::Feed(InputSink& sink) {
    RoundingSink rounding(sink, _listener);
    _source->Feed(rounding);
}

}  // namespace zr
