#include "game/localization/TextCase.h"

#include "game/localization/internal/Utf.h"

namespace zr {
namespace {

char16_t Upper(char16_t c) {
    if ((c >= u'a' && c <= u'z') || (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7)) return c - 0x20;
    if (c == 0x00FF) return 0x0178;
    // Latin Extended-A pairs: upper at even code points, lower right after (with the odd runs).
    if ((c >= 0x0100 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177)) return c & 1 ? c - 1 : c;
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E)) return c & 1 ? c : c - 1;
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) return c - 0x20;  // Greek, final sigma kept
    if (c >= 0x0430 && c <= 0x044F) return c - 0x20;                 // Cyrillic а-я
    if (c >= 0x0450 && c <= 0x045F) return c - 0x50;                 // Cyrillic ѐ-џ
    return c;
}

}  // namespace

std::string TextCase::ToUpper(std::string_view text) {
    std::u16string wide = utf::ToUtf16(text);
    for (char16_t& c : wide) c = Upper(c);
    return utf::ToUtf8(wide);
}

}  // namespace zr
