/*
 * Static front for the input service: calls look up the InputSystem of the current engine afresh
 * and forward to it, so no state is kept here and results follow whichever engine is current.
 * Mouse buttons are first turned into key codes, which lets them share the held, down and up sets
 * with the keyboard.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace zr {
namespace {

InputSystem& System() { return Engine::Current().Service<InputSystem>(); }

// Buttons 0 to 6 map to consecutive codes from Mouse0, so 2 gives Mouse0 + 2; a number outside
// that range gives None rather than some other key's code.
KeyCode MouseKey(int button) {
    if (button < 0 || button > 6) return KeyCode::None;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

}  // namespace

void Input::AddDriver(std::shared_ptr<InputDriver> driver) { System().AddDriver(std::move(driver)); }
void Input::RemoveDriver(const InputDriver* driver) { System().RemoveDriver(driver); }

bool Input::GetKey(KeyCode key) { return System().GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return System().GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return System().GetKeyUp(key); }
bool Input::anyKey() { return System().anyKey(); }
bool Input::anyKeyDown() { return System().anyKeyDown(); }

bool Input::GetMouseButton(int button) { return System().GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return System().GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return System().GetKeyUp(MouseKey(button)); }
glm::vec2 Input::mousePosition() { return System().mousePosition(); }
glm::vec2 Input::mouseScrollDelta() { return System().mouseScrollDelta(); }

int Input::touchCount() { return static_cast<int>(System().touches().size()); }

// Returns a copy, so the caller may keep it past the frame.
Touch Input::GetTouch(int index) {
    const auto& touches = System().touches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        Log::Error("[Input::GetTouch] Index out of bounds: " + std::to_string(index));
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next input phase edits in place; copy what must outlast the
// frame.
const std::vector<Touch>& Input::touches() { return System().touches(); }

float Input::GetAxis(std::string_view axis) { return System().GetAxis(axis); }
float Input::GetAxisRaw(std::string_view axis) { return System().GetAxisRaw(axis); }
bool Input::GetButton(std::string_view button) { return System().GetButton(button); }
bool Input::GetButtonDown(std::string_view button) { return System().GetButtonDown(button); }
bool Input::GetButtonUp(std::string_view button) { return System().GetButtonUp(button); }
void Input::ResetInputAxes() { System().ResetInputAxes(); }

}  // namespace zr
