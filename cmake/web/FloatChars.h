// Floating-point <charconv> for toolchains whose C++ library lacks it (Emscripten 3.1.6's
// libc++): the shortest text that reads back as the same value, as std::to_chars writes it, and a
// reader that takes exactly what std::from_chars takes (a sign, digits, a point, an exponent).
// The web build's <charconv> overloads call these; the native tests hold them to the standard
// library's own answers.
#pragma once

#include <string>
#include <string_view>

namespace zr::floatchars {

// Plain to_chars(value): fixed or scientific, whichever is shorter (fixed on a tie).
std::string Shortest(double value, bool isFloat);
// to_chars(value, chars_format::fixed): the same digits, never with an exponent.
std::string ShortestFixed(double value, bool isFloat);
// How many characters of `text` form a number from_chars reads; 0 when none does. `out` is
// the value.
std::size_t Read(std::string_view text, double& out);

}  // namespace zr::floatchars
