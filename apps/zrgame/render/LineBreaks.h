// Where a line of text may break, so lines never split a word: after the spaces that end a word,
// after a hyphen inside a word, around each Chinese and Japanese character (never before
// closing punctuation or a small kana, never after opening punctuation), and between Thai
// words (ThaiWordBreaks). Korean, like the European languages and Arabic, breaks at spaces.
#pragma once

#include <string_view>
#include <vector>

namespace zr {

class LineBreaks {
public:
    // For a paragraph (no '\n' in it): element i is true when a line may start at code point i
    // (0 < i < text.size()); elements 0 and text.size() are false.
    static std::vector<bool> Opportunities(std::u32string_view text);

    // Whether a character starts a cluster of its own, rather than marking the one before it (a
    // Thai vowel or tone mark above or below, a combining accent): where a word too long for any
    // line is cut as a last resort.
    static bool StartsCluster(char32_t c);
    // Chinese ideographs and Japanese kana, written without spaces.
    static bool IsIdeographic(char32_t c);
    static bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }
    // Text holding Arabic letters (shaped or not) reads from the right.
    static bool IsRightToLeft(std::u32string_view text);
};

}  // namespace zr
