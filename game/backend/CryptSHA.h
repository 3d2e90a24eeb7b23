// SHA-256 of a text as 64 lowercase hexadecimal digits.
#pragma once

#include <string>
#include <string_view>

namespace zr {

class CryptSHA {
public:
    static std::string GenerateHash(std::string_view text);
};

// True for an empty string.
inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

}  // namespace zr
