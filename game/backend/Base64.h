// Standard base64 (RFC 4648, with "=" padding) for pictures cached as text in the settings store.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes, or none when `text` is not base64 (a wrong length, a stray character or
    // misplaced padding). Line breaks and spaces are not accepted.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace zr
