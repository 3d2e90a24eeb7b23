// The Unicode general categories the Arabic shaper's rules ask about (punctuation P*, symbol S*,
// number N*, lower Ll, upper Lu) for UTF-16 code units. Surrogates and everything else are Other.
#pragma once

namespace zr::unicode {

enum class Category : unsigned char { Other, Punctuation, Symbol, Number, Lower, Upper };

Category CategoryOf(char16_t ch);

inline bool IsPunctuation(char16_t ch) {
    return CategoryOf(ch) == Category::Punctuation;
}
inline bool IsSymbol(char16_t ch) {
    return CategoryOf(ch) == Category::Symbol;
}
inline bool IsNumber(char16_t ch) {
    return CategoryOf(ch) == Category::Number;
}
inline bool IsLower(char16_t ch) {
    return CategoryOf(ch) == Category::Lower;
}
inline bool IsUpper(char16_t ch) {
    return CategoryOf(ch) == Category::Upper;
}
inline bool IsSurrogate(char16_t ch) {
    return ch >= 0xD800 && ch <= 0xDFFF;
}

}  // namespace zr::unicode
