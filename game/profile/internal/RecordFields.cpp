/*
 * Cuts a stored record into fields and reads single fields as numbers or booleans, reporting
 * failure by the return value and leaving the output untouched then.
 */
#include "game/profile/internal/RecordFields.h"

#include <cctype>
#include <charconv>

namespace zr::internal {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// The fields are views into the record, so its text must outlive them. Empty fields are kept:
// "7;;3" gives "7", "" and "3", a trailing ';' adds an empty last field, and an empty record gives
// one empty field.
std::vector<std::string_view> SplitFields(std::string_view record) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t end = record.find(';', start);
        if (end == std::string_view::npos) {
            fields.push_back(record.substr(start));
            return fields;
        }
        fields.push_back(record.substr(start, end - start));
        start = end + 1;
    }
}

bool ParseInt(std::string_view text, int& out) {
    text = Trim(text);
    // std::from_chars does not accept a leading '+', so it is removed here, but only before a
    // digit: "+5" reads as 5, while "+-5" fails.
    if (text.size() > 1 && text.front() == '+' && std::isdigit(static_cast<unsigned char>(text[1])))
        text.remove_prefix(1);
    if (text.empty()) return false;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" fails, as does a number too large for int.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

bool ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true"))
        out = true;
    else if (EqualsIgnoreCase(text, "false"))
        out = false;
    else
        return false;
    return true;
}

}  // namespace zr::internal
