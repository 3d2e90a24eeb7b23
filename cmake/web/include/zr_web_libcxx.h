// Included first in every file of the web build: what Emscripten 3.1.6's libc++ does not have
// yet, with the standard's signatures, so the game's code stays standard C++: <charconv>'s
// floating-point overloads (cmake/web/FloatChars.h does the work) and std::array's operator<=>.
#pragma once

#ifdef __cplusplus
#include <array>
#include <charconv>
#include <compare>
#include <cstring>
#include <string>
#include <system_error>

#include "cmake/web/FloatChars.h"

namespace std {

// Bridges the string-based conversions of zr::floatchars to the pointer ranges of <charconv>. Each
// to_chars overload makes the whole text first, then passes it to one shared writer, which copies
// it without a terminating null or, if the range is too short, writes nothing and returns last
// with value_too_large. Both from_chars overloads share a template that reads a double and casts
// it to the caller's type.
inline to_chars_result zr_write_chars(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), errc()};
}
// The true flag asks for float digits: 0.1f gives "0.1", where its exact widening to double would
// need 0.10000000149011612.
inline to_chars_result to_chars(char* first, char* last, float value) {
    return zr_write_chars(first, last, zr::floatchars::Shortest(value, true));
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return zr_write_chars(first, last, zr::floatchars::Shortest(value, false));
}
inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
    return zr_write_chars(first, last,
                          format == chars_format::fixed ? zr::floatchars::ShortestFixed(value, true)
                                                        : zr::floatchars::Shortest(value, true));
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
    return zr_write_chars(first, last,
                          format == chars_format::fixed ? zr::floatchars::ShortestFixed(value, false)
                                                        : zr::floatchars::Shortest(value, false));
}
template <class F>
from_chars_result zr_read_chars(const char* first, const char* last, F& value) {
    double read = 0;
    const std::size_t used =
        zr::floatchars::Read(std::string_view(first, static_cast<std::size_t>(last - first)), read);
    // Returns before value is assigned, so the caller's variable keeps its old content on bad
    // input.
    if (used == 0) return {first, errc::invalid_argument};
    value = static_cast<F>(read);
    return {first + used, errc()};
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return zr_read_chars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return zr_read_chars(first, last, value);
}

// The first unequal pair decides, so {1, 5} orders before {2, 0}. A NaN element compares
// unordered, which also counts as unequal and is returned.
template <class T, size_t N>
constexpr auto operator<=>(const array<T, N>& a, const array<T, N>& b) -> decltype(a[0] <=> b[0]) {
    for (size_t i = 0; i < N; ++i)
        if (auto order = a[i] <=> b[i]; order != 0) return order;
    // Reached when all pairs match or N is 0.
    return decltype(a[0] <=> b[0])::equivalent;
}

}  // namespace std
#endif
