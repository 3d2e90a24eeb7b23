// The per-line work of the Arabic shaper on UTF-16 text: marks out, letters to their contextual
// forms, lam-alef ligatures, digits, then the line reversed into visual order.
#pragma once

#include <string>
#include <vector>

namespace zr {

struct TashkeelLocation {
    char16_t tashkeel;
    int position;
};

class ArabicFixerTool {
public:
    // Set by each call of ArabicFixer::Fix(str, showTashkeel, useHinduNumbers).
    static inline bool showTashkeel = false;
    static inline bool useHinduNumbers = true;

    // One line shaped and in visual order.
    static std::u16string FixLine(const std::u16string& str);

    // `str` without its vowel marks; each removed mark with its position in `str`.
    static std::u16string RemoveTashkeel(const std::u16string& str,
                                         std::vector<TashkeelLocation>& tashkeelLocation);
    // Puts the recorded marks back among the shaped letters.
    static std::u16string ReturnTashkeel(const std::u16string& letters,
                                         const std::vector<TashkeelLocation>& tashkeelLocation);

    static bool IsIgnoredCharacter(char16_t ch);
    static bool IsLeadingLetter(const std::u16string& letters, int index);
    static bool IsFinishingLetter(const std::u16string& letters, int index);
    static bool IsMiddleLetter(const std::u16string& letters, int index);
};

}  // namespace zr
