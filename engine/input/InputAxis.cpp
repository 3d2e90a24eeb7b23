/*
 * Builds the default axis table, from which InputSystem fills its own list at construction. Three
 * helpers set the fields that tell key axes, buttons and mouse axes apart and leave the rest at
 * the struct's defaults.
 */
#include "engine/input/InputAxis.h"

namespace zr {
namespace {

InputAxis Keys(std::string name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos) {
    InputAxis axis;
    axis.name = std::move(name);
    axis.negative = neg;
    axis.positive = pos;
    axis.altNegative = altNeg;
    axis.altPositive = altPos;
    return axis;
}

// At 1000 units per second a button's value reaches 0 or 1 within one frame of 1 ms or longer, so
// it does not visibly ease.
InputAxis Button(std::string name, KeyCode key, KeyCode alt = KeyCode::None) {
    InputAxis axis = Keys(std::move(name), KeyCode::None, key, KeyCode::None, alt);
    axis.sensitivity = 1000;
    axis.gravity = 1000;
    return axis;
}

// The factor scales the motion of one frame: 20 pixels to the right give 2, so these axes are not
// limited to -1..1.
InputAxis Mouse(std::string name, InputAxis::Kind kind) {
    InputAxis axis;
    axis.name = std::move(name);
    axis.kind = kind;
    axis.sensitivity = 0.1f;
    return axis;
}

}  // namespace

std::vector<InputAxis> InputAxis::Defaults() {
    return {
        Keys("Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D),
        Keys("Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W),
        Button("Fire1", KeyCode::LeftControl, KeyCode::Mouse0),
        Button("Fire2", KeyCode::LeftAlt, KeyCode::Mouse1),
        Button("Fire3", KeyCode::LeftShift, KeyCode::Mouse2),
        Button("Jump", KeyCode::Space),
        Button("Submit", KeyCode::Return, KeyCode::KeypadEnter),
        Button("Cancel", KeyCode::Escape),
        Mouse("Mouse X", Kind::MouseX),
        Mouse("Mouse Y", Kind::MouseY),
        Mouse("Mouse ScrollWheel", Kind::MouseWheel),
    };
}

}  // namespace zr
