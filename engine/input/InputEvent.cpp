/*
 * Packs input reports into plain integers and turns them back into sink calls. The factory
 * functions round floats through one helper, and ApplyTo picks the sink method from the stored
 * kind. Rounding happens only on the way in, so applying the same event again repeats the same
 * call with the same values.
 */
#include "engine/input/InputEvent.h"

#include <cmath>

namespace zr {
namespace {

// Far beyond any screen; a value past it (or not a number) from a faulty driver stays readable.
constexpr float kLimit = 1 << 24;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Infinities give 0 rather than the
// limit, because the finite test comes before the clamp. Clamping before lround keeps the result
// within int, and a float holds each whole number in this range exactly, so ApplyTo converts back
// without loss.
int Whole(float value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(std::lround(std::fmax(-kLimit, std::fmin(kLimit, value))));
}

}  // namespace

InputEvent InputEvent::Key(KeyCode key, bool down) {
    return {.kind = down ? Kind::KeyDown : Kind::KeyUp, .code = static_cast<int>(key)};
}

InputEvent InputEvent::MouseButton(int button, bool down) {
    return {.kind = down ? Kind::MouseButtonDown : Kind::MouseButtonUp, .code = button};
}

InputEvent InputEvent::Pointer(Kind kind, int code, glm::vec2 pixels) {
    return {.kind = kind, .code = code, .x = Whole(pixels.x), .y = Whole(pixels.y)};
}

InputEvent InputEvent::Axis(std::string_view axis, float value) {
    // A value of 0.256 becomes 25.6, is stored as 26, and comes back from ApplyTo as 0.26.
    return {.kind = Kind::SetAxis, .x = Whole(value * kAxisSteps), .axis = std::string(axis)};
}

InputEvent InputEvent::Clear(std::string_view axis) {
    return {.kind = Kind::ClearAxis, .axis = std::string(axis)};
}

void InputEvent::ApplyTo(InputSink& sink) const {
    const glm::vec2 at(static_cast<float>(x), static_cast<float>(y));
    switch (kind) {
        case Kind::KeyDown:
            return sink.KeyDown(static_cast<KeyCode>(code));
        case Kind::KeyUp:
            return sink.KeyUp(static_cast<KeyCode>(code));
        case Kind::MouseButtonDown:
            return sink.MouseButtonDown(code);
        case Kind::MouseButtonUp:
            return sink.MouseButtonUp(code);
        case Kind::MouseMoveTo:
            return sink.MouseMoveTo(at);
        case Kind::MouseMoveBy:
            return sink.MouseMoveBy(at);
        case Kind::MouseScroll:
            return sink.MouseScroll(at);
        case Kind::TouchBegan:
            return sink.TouchBegan(code, at);
        case Kind::TouchMoved:
            return sink.TouchMoved(code, at);
        case Kind::TouchEnded:
            return sink.TouchEnded(code);
        case Kind::TouchCanceled:
            return sink.TouchCanceled(code);
        case Kind::SetAxis:
            // The cast comes before the division; dividing the integers would turn 26 steps into 0
            // instead of 0.26.
            return sink.SetAxis(axis, static_cast<float>(x) / kAxisSteps);
        case Kind::ClearAxis:
            return sink.ClearAxis(axis);
    }
}

}  // namespace zr
