/*
 * Converts in both directions by way of single code points. ToUtf16 has Decode read one from the
 * bytes and splits it into a surrogate pair where 16 bits are too few; ToUtf8 joins such pairs
 * again and has Append write the bytes. The functions keep no state between calls and report no
 * errors to the caller.
 */
#include "game/localization/internal/Utf.h"

namespace zr::utf {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at `i` and advances past it; malformed input yields U+FFFD and skips one
// byte.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    // A sequence cut off by the end of the text costs one byte as well, so the bytes after the
    // lead are decoded again on their own.
    if (length == 0 || i + length > text.size()) {
        ++i;
        return Replacement;
    }
    // Masks the length bits off the lead. For length 3 the mask is 0xFF >> 4 = 0x0F, so E2 82 AC
    // starts with 2 and ends as 0x20AC.
    char32_t code = lead & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return Replacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Two-byte forms need no test here, because the leads C0 and C1 were already turned away
    // above.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool invalid = code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
    if (overlong || invalid) {
        ++i;
        return Replacement;
    }
    i += length;
    return code;
}

void Append(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = Decode(text, i);
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // U+1F600 leaves 0xF600 here; its upper bits 0x3D give D83D and its lower ten bits
            // 0x200 give DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        const bool high = code >= 0xD800 && code <= 0xDBFF;
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // The increment consumes the low half too; otherwise the next round would take it for
            // a lone surrogate.
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = Replacement;  // a lone surrogate has no UTF-8 form
        }
        Append(out, code);
    }
    return out;
}

}  // namespace zr::utf
