/*
 * Reads dotted text into up to four numbers and writes it back; absent parts stay at -1, which
 * keeps them apart from a real zero.
 */
#include "game/startup/AppVersion.h"

#include <charconv>

namespace zr {

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    AppVersion version;
    std::size_t count = 0;
    while (true) {
        auto dot = text.find('.');
        std::string_view part = text.substr(0, dot);
        // An empty part means empty text, "1..2" or a trailing dot. The count check refuses a
        // fifth part before it could be written past the array.
        if (part.empty() || count == 4) return std::nullopt;
        long long value = 0;
        auto r = std::from_chars(part.data(), part.data() + part.size(), value);
        // Parsing stops at the first character that is no digit, so for "4b" the end pointer falls
        // short and the text is refused; a number too large for the type sets the error code.
        if (r.ec != std::errc() || r.ptr != part.data() + part.size() || value < 0) return std::nullopt;
        version._parts[count++] = value;
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    if (count < 2) return std::nullopt;
    return version;
}

std::string AppVersion::ToString() const {
    std::string text;
    for (long long part : _parts) {
        if (part < 0) break;
        if (!text.empty()) text += '.';
        text += std::to_string(part);
    }
    return text;
}

}  // namespace zr
