/*
 * Maps a browser key name to an engine key in two ways: letters, top-row digits and function keys
 * are computed from their position in a run, and the rest are looked up in a small table. Names
 * that match neither give None, which makes the caller leave the key to the browser.
 */
#include "apps/zrweb/input/DomKeys.h"

#include <utility>

namespace zr {
namespace {

// Relies on KeyCode numbering A to Z, Alpha0 to Alpha9 and F1 to F12 without gaps; the callers
// keep the offset in range.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}

}  // namespace

KeyCode KeyCodeFromDom(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return Offset(KeyCode::A, code[3] - 'A');
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return Offset(KeyCode::Alpha0, code[5] - '0');
    // "F12" gives n = 12 and offset 11. "F13" is out of range and "Fn" has no digit, so both give
    // None.
    if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
        int n = 0;
        for (char c : code.substr(1)) {
            if (c < '0' || c > '9') return KeyCode::None;
            n = n * 10 + (c - '0');
        }
        return n >= 1 && n <= 12 ? Offset(KeyCode::F1, n - 1) : KeyCode::None;
    }
    static constexpr std::pair<std::string_view, KeyCode> kNamed[] = {
        {"Backspace", KeyCode::Backspace},
        {"Tab", KeyCode::Tab},
        {"Enter", KeyCode::Return},
        {"Escape", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"Delete", KeyCode::Delete},
        {"NumpadEnter", KeyCode::KeypadEnter},
        {"Minus", KeyCode::Minus},
        {"Equal", KeyCode::Equals},
        {"NumpadSubtract", KeyCode::KeypadMinus},
        {"NumpadAdd", KeyCode::KeypadPlus},
        {"ArrowUp", KeyCode::UpArrow},
        {"ArrowDown", KeyCode::DownArrow},
        {"ArrowRight", KeyCode::RightArrow},
        {"ArrowLeft", KeyCode::LeftArrow},
        {"ShiftRight", KeyCode::RightShift},
        {"ShiftLeft", KeyCode::LeftShift},
        {"ControlRight", KeyCode::RightControl},
        {"ControlLeft", KeyCode::LeftControl},
        {"AltRight", KeyCode::RightAlt},
        {"AltLeft", KeyCode::LeftAlt},
    };
    for (const auto& [name, key] : kNamed)
        if (name == code) return key;
    return KeyCode::None;
}

}  // namespace zr
