/*
 * Turns driver reports into one consistent picture of input per frame. Step runs in the engine's
 * input phase: BeginFrame clears the one-frame state and plays out what was deferred, the drivers
 * report through the InputSink methods, and UpdateAxes then derives axis values from the result.
 * Mouse buttons share the key bitsets, so key axes and virtual buttons treat them alike. Reports
 * that would hide a press or the beginning of a touch go to the _deferred lists and show one frame
 * later.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zr {
namespace {

// Never passes the target: with a step of 0.05, 0 goes to 0.05 on the way to 1, and 0.97 lands on
// exactly 1.
float MoveTowards(float value, float target, float step) {
    if (std::abs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

}  // namespace

InputSystem::InputSystem(Engine& engine) {
    for (auto& axis : InputAxis::Defaults()) _axes.push_back({axis});
    _tick = engine.OnPhase(EnginePhase::Input).Scoped([this] { Step(); });
}

void InputSystem::AddDriver(std::shared_ptr<InputDriver> driver) {
    if (driver && std::find(_drivers.begin(), _drivers.end(), driver) == _drivers.end())
        _drivers.push_back(std::move(driver));
}

void InputSystem::RemoveDriver(const InputDriver* driver) {
    std::erase_if(_drivers, [&](const std::shared_ptr<InputDriver>& d) { return d.get() == driver; });
}

// The range check comes first because bitset::test throws on an index outside the set.
bool InputSystem::Bit(const Keys& keys, KeyCode key) {
    int code = static_cast<int>(key);
    return code > 0 && code < kKeyCodeCount && keys.test(static_cast<std::size_t>(code));
}

std::optional<KeyCode> InputSystem::MouseKey(int button) {
    if (button < 0 || button > 6) return std::nullopt;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

void InputSystem::Step() {
    BeginFrame();
    // A driver may remove itself while it reports.
    auto drivers = _drivers;
    // The copy also shares ownership of each driver, so one that removes itself stays alive until
    // its Feed returns. One added meanwhile first reports in the next frame.
    for (auto& driver : drivers) driver->Feed(*this);
    UpdateAxes(Time::unscaledDeltaTime());
}

void InputSystem::BeginFrame() {
    _down.reset();
    _up.reset();
    _mouseDelta = glm::vec2(0.0f);
    _scroll = glm::vec2(0.0f);
    // A key pressed and released in frame N is held and down in N, then up in N+1. This runs
    // before the drivers, so a new press in N+1 is not taken for a repeat.
    for (KeyCode key : std::exchange(_deferredUps, {})) {
        _held.reset(static_cast<std::size_t>(key));
        _up.set(static_cast<std::size_t>(key));
    }
    // Ended touches go before the deferred ends are applied, otherwise those would be dropped
    // unseen; this also frees their ids for the deferred begins below.
    std::erase_if(_touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : _touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0.0f);
    }
    for (auto [finger, phase] : std::exchange(_deferredTouchEnds, {}))
        if (Touch* t = FindTouch(finger)) t->phase = phase;
    for (auto [finger, position] : std::exchange(_deferredBegins, {})) TouchBegan(finger, position);
}

// ---- reports -----------------------------------------------------------------------------

void InputSystem::KeyDown(KeyCode key) {
    int code = static_cast<int>(key);
    if (code <= 0 || code >= kKeyCodeCount || _held.test(static_cast<std::size_t>(code))) return;  // repeats
    _held.set(static_cast<std::size_t>(code));
    _down.set(static_cast<std::size_t>(code));
}

void InputSystem::KeyUp(KeyCode key) {
    int code = static_cast<int>(key);
    if (code <= 0 || code >= kKeyCodeCount || !_held.test(static_cast<std::size_t>(code))) return;
    if (_down.test(static_cast<std::size_t>(code))) {
        // Pressed and released within one frame: the release shows on the next.
        if (std::find(_deferredUps.begin(), _deferredUps.end(), key) == _deferredUps.end()) _deferredUps.push_back(key);
        return;
    }
    _held.reset(static_cast<std::size_t>(code));
    _up.set(static_cast<std::size_t>(code));
}

void InputSystem::MouseButtonDown(int button) {
    if (auto key = MouseKey(button)) KeyDown(*key);
}

void InputSystem::MouseButtonUp(int button) {
    if (auto key = MouseKey(button)) KeyUp(*key);
}

void InputSystem::MouseMoveTo(glm::vec2 position) {
    _mouseDelta += position - _mousePosition;
    _mousePosition = position;
}

void InputSystem::MouseMoveBy(glm::vec2 delta) {
    _mouseDelta += delta;
    _mousePosition += delta;
}

void InputSystem::MouseScroll(glm::vec2 delta) { _scroll += delta; }

// The pointer goes into _touches, so it is good only until a touch is added or erased.
Touch* InputSystem::FindTouch(int fingerId) {
    for (Touch& t : _touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::TouchBegan(int fingerId, glm::vec2 position) {
    if (Touch* t = FindTouch(fingerId)) {
        // Phones reuse a finger id at once: a new touch on an id that ended this frame waits
        // for the next one. A begin for a finger that is down is a repeat and ignored.
        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) _deferredBegins.emplace_back(fingerId, position);
        return;
    }
    Touch touch;
    touch.fingerId = fingerId;
    touch.phase = TouchPhase::Began;
    touch.position = touch.rawPosition = position;
    touch.deltaTime = Time::unscaledDeltaTime();
    _touches.push_back(touch);
}

void InputSystem::TouchMoved(int fingerId, glm::vec2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    if (t->phase == TouchPhase::Began) {
        // Still the frame it went down in: it begins where it now is.
        t->position = position;
        return;
    }
    // Several moves in a frame add up, while rawPosition stays where the finger landed. A finger
    // that moves away and back keeps phase Moved with a zero delta.
    t->deltaPosition += position - t->position;
    t->position = position;
    t->deltaTime = Time::unscaledDeltaTime();
    if (t->deltaPosition != glm::vec2(0.0f)) t->phase = TouchPhase::Moved;
}

// A touch still in Began keeps that phase for the frame and gets its end from the next BeginFrame.
// An end for an unknown or already ended finger is ignored.
void InputSystem::EndTouch(int fingerId, TouchPhase phase) {
    Touch* t = FindTouch(fingerId);
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return;
    if (t->phase == TouchPhase::Began) {
        _deferredTouchEnds.emplace_back(fingerId, phase);
        return;
    }
    t->phase = phase;
}

void InputSystem::TouchEnded(int fingerId) { EndTouch(fingerId, TouchPhase::Ended); }
void InputSystem::TouchCanceled(int fingerId) { EndTouch(fingerId, TouchPhase::Canceled); }

// UpdateAxes picks the forced value up, so one set while drivers report counts in the same frame.
void InputSystem::SetAxis(std::string_view axis, float value) {
    AxisState* state = FindAxis(axis);
    if (!state) {
        // A name the table does not know becomes a virtual axis the game can read.
        InputAxis added;
        added.name = std::string(axis);
        added.kind = InputAxis::Kind::Virtual;
        _axes.push_back({added});
        state = &_axes.back();
    }
    state->forced = value;
}

// The axis stays in the table. A key axis then eases on from the forced value, while a virtual one
// reads 0 after the next update.
void InputSystem::ClearAxis(std::string_view axis) {
    if (AxisState* state = FindAxis(axis)) state->forced.reset();
}

// ---- axes --------------------------------------------------------------------------------

const InputSystem::AxisState* InputSystem::FindAxis(std::string_view name) const {
    for (const AxisState& a : _axes)
        if (a.axis.name == name) return &a;
    return nullptr;
}

InputSystem::AxisState* InputSystem::FindAxis(std::string_view name) {
    return const_cast<AxisState*>(std::as_const(*this).FindAxis(name));
}

// Mouse axes are not multiplied by dt, since their deltas are already the motion of one frame.
void InputSystem::UpdateAxes(float dt) {
    for (AxisState& state : _axes) {
        if (state.forced) {
            state.value = state.raw = *state.forced;
            continue;
        }
        switch (state.axis.kind) {
            case InputAxis::Kind::Keys: UpdateKeyAxis(state, dt); break;
            case InputAxis::Kind::MouseX: state.value = state.raw = _mouseDelta.x * state.axis.sensitivity; break;
            case InputAxis::Kind::MouseY: state.value = state.raw = _mouseDelta.y * state.axis.sensitivity; break;
            case InputAxis::Kind::MouseWheel: state.value = state.raw = _scroll.y * state.axis.sensitivity; break;
            case InputAxis::Kind::Virtual: state.value = state.raw = 0; break;
        }
    }
}

// Opposite keys cancel to a target of 0. With sensitivity 3 and dt 0.02 a press adds 0.06 a frame;
// with snap, a value of -0.5 and a target of 1 first drops to 0 and then becomes 0.06.
void InputSystem::UpdateKeyAxis(AxisState& state, float dt) {
    const InputAxis& a = state.axis;
    float target = 0;
    if (GetKey(a.positive) || GetKey(a.altPositive)) target += 1;
    if (GetKey(a.negative) || GetKey(a.altNegative)) target -= 1;
    state.raw = target;
    if (target != 0 && a.snap && state.value * target < 0) state.value = 0;
    state.value = MoveTowards(state.value, target, (target != 0 ? a.sensitivity : a.gravity) * dt);
}

// Held keys and forced values are left alone, so an axis whose key is still down starts from 0
// again at the next update.
void InputSystem::ResetInputAxes() {
    for (AxisState& state : _axes) state.value = state.raw = 0;
    _down.reset();
    _up.reset();
}

float InputSystem::GetAxis(std::string_view name) const {
    if (const AxisState* state = FindAxis(name)) return state->value;
    if (std::find(_warnedAxes.begin(), _warnedAxes.end(), name) == _warnedAxes.end()) {
        _warnedAxes.emplace_back(name);
        Log::Error("[Input::GetAxis] Input Axis " + std::string(name) + " is not setup.");
    }
    return 0;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
    const AxisState* state = FindAxis(name);
    return state ? state->raw : GetAxis(name);
}

bool InputSystem::ButtonKeys(std::string_view name, const Keys& keys) const {
    const AxisState* state = FindAxis(name);
    if (!state) {
        GetAxis(name);  // logs the unknown name once
        return false;
    }
    // The address tells which question was asked, so callers must pass the member bitsets, not
    // copies. A forced axis counts as held while non-zero but never as pressed or released.
    if (state->forced) return &keys == &_held && *state->forced != 0;
    return Bit(keys, state->axis.positive) || Bit(keys, state->axis.altPositive);
}

bool InputSystem::GetButton(std::string_view name) const { return ButtonKeys(name, _held); }
bool InputSystem::GetButtonDown(std::string_view name) const { return ButtonKeys(name, _down); }
bool InputSystem::GetButtonUp(std::string_view name) const { return ButtonKeys(name, _up); }

}  // namespace zr
