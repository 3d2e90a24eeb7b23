// Turns Arabic text into what a left-to-right glyph renderer can draw: contextual presentation
// forms, lam-alef ligatures, no vowel marks, Farsi Yeh, Extended Arabic-Indic digits, and each line
// in visual (right-to-left) order with Latin runs kept readable. "{0}" placeholders survive, so
// formatting still works on the result. Text is UTF-8 in and out.
#pragma once

#include <string>
#include <string_view>

namespace zr {

class ArabicFixer {
public:
    // The conversion the localisation uses: bracketed runs dropped, Yeh to Farsi Yeh, shaped line
    // by line without marks, Hindi digits, no zero-width non-joiners.
    static std::string Fix(std::string_view str);
    // Line splitting and per-line shaping only.
    static std::string Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers);
    // `rtl` true is Fix(str); false shapes the Arabic words between Latin words, which stay as
    // written.
    static std::string Fix(std::string_view str, bool rtl);

    // Drops every run from "[" up to and including the next "]".
    static std::string DeleteSpecialSymbols(std::string_view word);
    // Arabic Yeh (U+064A) to Farsi Yeh (U+06CC).
    static std::string CleanForPersian(std::string_view s);
};

}  // namespace zr
