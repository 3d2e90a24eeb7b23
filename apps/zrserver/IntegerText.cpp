/*
 * Parses with std::from_chars, which accepts neither leading spaces nor a plus sign, then rejects
 * leftovers and values out of range: "12a" gives none.
 */
#include "apps/zrserver/IntegerText.h"

#include <charconv>

namespace zr::server {

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace zr::server
