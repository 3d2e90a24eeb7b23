/*
 * Turns a finger's drag into a direction and gives it out through the most recently enabled stick.
 */
#include "kit/controls/TouchJoystick.h"

#include <glm/geometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Handle.h"

namespace zr {
namespace {

Handle<TouchJoystick>& Active() {
    static Handle<TouchJoystick> stick;
    return stick;
}

}  // namespace

glm::vec2 TouchJoystick::Current() {
    TouchJoystick* stick = Active().Get();
    return stick ? stick->value() : glm::vec2(0.0f);
}

void TouchJoystick::OnEnable() { Active() = this; }

void TouchJoystick::OnDisable() {
    Release();
    // Another stick may have taken the slot since; then it is left alone.
    if (Active() == this) Active().Reset();
}

void TouchJoystick::SetOffset(glm::vec2 pixels) {
    // The floor of 1 keeps a zero range from dividing by zero.
    glm::vec2 v = pixels / std::max(range, 1.0f);
    const float length = glm::length(v);
    // At range 80, (40, 0) gives (0.5, 0); (120, 160) gives (1.5, 2), length 2.5, shortened to
    // (0.6, 0.8).
    _value = length > 1.0f ? v / length : v;
}

void TouchJoystick::OnPointerDown(PointerEventData& data) {
    _origin = data.position;
    _value = glm::vec2(0.0f);
}

void TouchJoystick::OnPointerUp(PointerEventData&) { Release(); }

void TouchJoystick::OnDrag(PointerEventData& data) { SetOffset(data.position - _origin); }

void TouchJoystick::Deserialize(const FieldReader& in) { in.Read("range", range); }

}  // namespace zr
