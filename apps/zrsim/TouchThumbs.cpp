/*
 * Turns stick values, look drags and button names into touches begun, moved and ended on the input
 * sink. Each finger remembers whether it is down and where it was last put, so a touch is begun
 * once and ended only after it was begun. BeginFrame has to run before the frame's taps, or it
 * would let go of them in the frame that pressed them.
 */
#include "apps/zrsim/TouchThumbs.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSink.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/controls/TouchJoystick.h"

namespace zr {
namespace {

constexpr char kControls[] = "MobileControls";
constexpr int kFirstButtonFinger = 3;

// Where the look finger lands: right of the middle, clear of the buttons and the map.
glm::vec2 LookHome() { return Canvas::screenSize() * glm::vec2(0.55f, 0.62f); }

}  // namespace

// False, with `out` untouched, when the button is not found, has no RectTransform or is inactive
// in the hierarchy.
bool TouchThumbs::ButtonPosition(const std::string& button, glm::vec2& out) {
    const GameObject* controls = GameObject::Find(kControls);
    const Transform* found = controls ? controls->transform().Find(button) : nullptr;
    const RectTransform* place = found ? found->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!place || !found->gameObject().activeInHierarchy()) return false;
    out = place->screenPosition();
    return true;
}

void TouchThumbs::Lift(InputSink& sink, Finger& finger) {
    if (finger.down) sink.TouchEnded(finger.id);
    finger.down = false;
}

void TouchThumbs::Stick(InputSink& sink, glm::vec2 value) {
    if (value == glm::vec2(0.0f)) return Lift(sink, _stick);
    glm::vec2 centre;
    if (!_stick.down) {
        if (!ButtonPosition("Joystick", centre)) return;
        sink.TouchBegan(_stick.id, centre);
        _stick.down = true;
        _stick.position = centre;
        _stick.button = "Joystick";
        return;  // the stick takes its centre from the press
    }
    ButtonPosition("Joystick", centre);
    // 80 stands when there is no TouchJoystick; with several, the last one's range counts.
    float range = 80;
    for (TouchJoystick* stick : Engine::Current().FindObjectsOfType<TouchJoystick>()) range = stick->range;
    // Each axis is clamped by itself. At range 80, a value of (0.5, 0) puts the finger 40 to the
    // right of the centre, and (2, 0) puts it 80.
    const glm::vec2 to = centre + glm::clamp(value, -1.0f, 1.0f) * range;
    if (to != _stick.position) sink.TouchMoved(_stick.id, to);
    _stick.position = to;
}

// The call that begins the touch does not move it; dragging starts with the next call.
void TouchThumbs::Look(InputSink& sink, glm::vec2 pixels) {
    const glm::vec2 screen = Canvas::screenSize();
    if (!_look.down) {
        _look.position = LookHome();
        sink.TouchBegan(_look.id, _look.position);
        _look.down = true;
        return;
    }
    if (pixels == glm::vec2(0.0f)) return;
    // On a 1000 x 1000 screen home is (550, 620) and x may run from 300 to 750. A drag of 250 to
    // the right would reach 800, so the finger lifts and the next call presses at home.
    const glm::vec2 to = _look.position + pixels;
    // A drag that would leave the free area starts again from home, as a thumb does.
    if (to.x < screen.x * 0.3f || to.x > screen.x * 0.75f || to.y < screen.y * 0.35f || to.y > screen.y * 0.9f) {
        Lift(sink, _look);
        return;
    }
    sink.TouchMoved(_look.id, to);
    _look.position = to;
}

// Fingers are never removed, so ids stay unique: the first button gets 3, the second 4. A new
// button can move the vector's storage, so don't keep the reference across calls.
TouchThumbs::Finger& TouchThumbs::ButtonFinger(const std::string& button) {
    for (Finger& finger : _buttons)
        if (finger.button == button) return finger;
    Finger finger;
    finger.id = kFirstButtonFinger + static_cast<int>(_buttons.size());
    finger.button = button;
    return _buttons.emplace_back(finger);
}

// Letting go needs no lookup, so it works even after the button was hidden. Holding a button that
// is already down sends nothing.
void TouchThumbs::Hold(InputSink& sink, const std::string& button, bool held) {
    Finger& finger = ButtonFinger(button);
    if (!held) return Lift(sink, finger);
    if (finger.down || !ButtonPosition(button, finger.position)) return;
    sink.TouchBegan(finger.id, finger.position);
    finger.down = true;
}

void TouchThumbs::BeginFrame(InputSink& sink) {
    for (const std::string& tapped : std::exchange(_tapped, {})) Hold(sink, tapped, false);
}

// Tapping a held button begins no new touch, but the next BeginFrame ends the hold.
void TouchThumbs::Tap(InputSink& sink, const std::string& button) {
    Hold(sink, button, true);
    _tapped.push_back(button);
}

void TouchThumbs::ReleaseAll(InputSink& sink) {
    Lift(sink, _stick);
    Lift(sink, _look);
    for (Finger& finger : _buttons) Lift(sink, finger);
    // A tap left in the list would make the next BeginFrame lift a button pressed again since.
    _tapped.clear();
}

}  // namespace zr
