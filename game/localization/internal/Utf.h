// UTF-8 <-> UTF-16 at the edges of the code that works character by character. Malformed UTF-8
// becomes U+FFFD, so bad table text shows as a replacement mark instead of failing.
#pragma once

#include <string>
#include <string_view>

namespace zr::utf {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace zr::utf
