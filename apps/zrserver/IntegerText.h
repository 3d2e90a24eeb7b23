// Strict decimal integers from outside text (form fields, command-line options): the whole text
// must be the number, with an optional leading minus, and inside the given range.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zr::server {

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max);

}  // namespace zr::server
