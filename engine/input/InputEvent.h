// One report of an input device in the raw form a replay keeps: whole pixels for positions,
// motion and scroll (within ±2^24), and axis values in steps of 1/kAxisSteps. A frame's reports written this
// way and played back through ApplyTo give the game exactly the same frame.
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/InputSink.h"

namespace zr {

struct InputEvent {
    enum class Kind : std::uint8_t {
        KeyDown,
        KeyUp,
        MouseButtonDown,
        MouseButtonUp,
        MouseMoveTo,
        MouseMoveBy,
        MouseScroll,
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCanceled,
        SetAxis,
        ClearAxis,
    };
    static constexpr int kKindCount = static_cast<int>(Kind::ClearAxis) + 1;
    // An axis held at 1 is kAxisSteps; a stick reports about a hundred positions each way.
    static constexpr int kAxisSteps = 100;

    Kind kind = Kind::KeyDown;
    int code = 0;      // the key code, mouse button or finger id
    int x = 0, y = 0;  // pixels (a position, motion or scroll); x is the axis value in steps
    std::string axis;  // SetAxis and ClearAxis

    // The report a sink call stands for, rounded to the raw form.
    static InputEvent Key(KeyCode key, bool down);
    static InputEvent MouseButton(int button, bool down);
    static InputEvent Pointer(Kind kind, int code, glm::vec2 pixels);
    static InputEvent Axis(std::string_view axis, float value);
    static InputEvent Clear(std::string_view axis);

    void ApplyTo(InputSink& sink) const;
    bool operator==(const InputEvent&) const = default;
};

}  // namespace zr
