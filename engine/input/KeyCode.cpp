/*
 * Maps key codes to names and back through one table, built on first use and then left unchanged.
 * Both lookups scan it from the front, so a key needs a single entry to work in both directions.
 */
#include "engine/input/KeyCode.h"

#include <string>
#include <utility>
#include <vector>

namespace zr {
namespace {

std::vector<std::pair<KeyCode, std::string>> BuildNames() {
    std::vector<std::pair<KeyCode, std::string>> names = {
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::Tab, "Tab"},
        {KeyCode::Return, "Return"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::Space, "Space"},
        {KeyCode::Delete, "Delete"},
        {KeyCode::Plus, "Plus"},
        {KeyCode::Minus, "Minus"},
        {KeyCode::Equals, "Equals"},
        {KeyCode::KeypadMinus, "KeypadMinus"},
        {KeyCode::KeypadPlus, "KeypadPlus"},
        {KeyCode::KeypadEnter, "KeypadEnter"},
        {KeyCode::UpArrow, "UpArrow"},
        {KeyCode::DownArrow, "DownArrow"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::LeftArrow, "LeftArrow"},
        {KeyCode::RightShift, "RightShift"},
        {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightControl, "RightControl"},
        {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::RightAlt, "RightAlt"},
        {KeyCode::LeftAlt, "LeftAlt"},
    };
    // These loops count up from the first enumerator of a run, so each run in the enum must stay
    // consecutive and in order.
    for (int i = 0; i <= 9; ++i)
        names.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + i),
                           "Alpha" + std::to_string(i));
    for (int i = 0; i < 26; ++i)
        names.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::A) + i),
                           std::string(1, static_cast<char>('A' + i)));
    // Names count from 1 while the offset counts from 0: i = 11 gives code 282 + 11 = 293, named
    // "F12".
    for (int i = 0; i < 12; ++i)
        names.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + i),
                           "F" + std::to_string(i + 1));
    for (int i = 0; i <= 6; ++i)
        names.emplace_back(static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + i),
                           "Mouse" + std::to_string(i));
    return names;
}

// The static table lives until program exit, which keeps the views handed out by KeyCodeName
// valid.
const std::vector<std::pair<KeyCode, std::string>>& Names() {
    static const auto names = BuildNames();
    return names;
}

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    // Binding by reference matters: the returned view points into the table's string, and a copied
    // pair would leave it dangling.
    for (auto& [code, name] : Names())
        if (code == key) return name;
    return {};
}

// The match is exact and case-sensitive: "A" is found, "a" is not.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (auto& [code, text] : Names())
        if (text == name) return code;
    return std::nullopt;
}

}  // namespace zr
