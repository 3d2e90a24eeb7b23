/*
 * Reads integers and one-byte enumerations from a JSON object with a range check. A missing or
 * null member leaves the output as it was, so the caller's default survives; a wrong type or range
 * throws with the member's name.
 */
#include "game/backend/internal/NewsJson.h"

#include <string>

#include "engine/assets/JsonText.h"
#include "game/backend/BackendJson.h"

namespace zr::news_json {
namespace {

[[noreturn]] void Fail(std::string_view name, const std::string& why) {
    throw BackendJsonError("member '" + std::string(name) + "': " + why);
}

}  // namespace

void ReadInteger(const nlohmann::json& object, std::string_view name, std::int64_t min, std::int64_t max,
                 std::int64_t& out) {
    const nlohmann::json* value = FindMember(object, name);
    if (!value || value->is_null()) return;
    // A number with a fraction part is a float to the JSON library, so 3.0 is rejected like a
    // string would be.
    if (!value->is_number_integer()) Fail(name, "expected an integer, got " + JsonText::Excerpt(*value));
    // Unsigned values above the signed range read as negative otherwise.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        Fail(name, JsonText::Excerpt(*value) + " is out of range");
    std::int64_t number = value->get<std::int64_t>();
    if (number < min || number > max) Fail(name, JsonText::Excerpt(*value) + " is out of range");
    out = number;
}

// Names are matched exactly, including case. A number only has to fit 0 to 255 and is not compared
// with the table, so 200 is accepted even when no name maps to it.
void ReadEnumByte(const nlohmann::json& object, std::string_view name,
                  std::initializer_list<std::pair<std::string_view, int>> names, int& out) {
    const nlohmann::json* value = FindMember(object, name);
    if (value && value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        for (const auto& [member, number] : names)
            if (member == text) {
                out = number;
                return;
            }
        Fail(name, "'" + JsonText::Prefix(text) + "' is not a member");
    }
    // Seeded with the current value, so writing it back after a missing member changes nothing.
    std::int64_t number = out;
    ReadInteger(object, name, 0, 255, number);
    out = static_cast<int>(number);
}

}  // namespace zr::news_json
