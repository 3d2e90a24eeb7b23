/*
 * Decides between which code points a line of text may break. Opportunities fills one flag per
 * position in two passes: MarkThaiWords first marks the word boundaries inside Thai runs, then a
 * loop looks at each pair of neighbours and sets or clears flags. In that loop the first rule that
 * applies wins, so the order of the tests is part of the result.
 */
#include "apps/zrgame/render/LineBreaks.h"

#include <algorithm>

#include "apps/zrgame/render/ThaiWordBreaks.h"

namespace zr {
namespace {

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// No line starts with these: closing punctuation, small kana, the prolonged sound mark.
bool StaysWithThePrevious(char32_t c) {
    constexpr std::u32string_view kClosing =
        U"、。，．,.!?！？:;：；)）]］}｝」』】〕〉》・ー々ゝゞヽヾ"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ%％";
    return kClosing.find(c) != std::u32string_view::npos;
}

// No line ends with these: opening brackets.
bool StaysWithTheNext(char32_t c) {
    constexpr std::u32string_view kOpening = U"(（[［{｛「『【〔〈《";
    return kOpening.find(c) != std::u32string_view::npos;
}

// Latin, Greek and Cyrillic letters. Digits are left out, so "F-16" gets no break after its
// hyphen.
bool IsLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x00C0 && c <= 0x024F) ||
           (c >= 0x0370 && c <= 0x052F);
}

void MarkThaiWords(std::u32string_view text, std::vector<bool>& breaks) {
    for (std::size_t start = 0; start < text.size();) {
        if (!LineBreaks::IsThai(text[start])) {
            ++start;
            continue;
        }
        std::size_t end = start;
        while (end < text.size() && LineBreaks::IsThai(text[end])) ++end;
        // Find sees only the run, so its offsets are moved by `start`: with two Latin letters
        // before the run, a boundary at 2 in it sets breaks[4].
        for (std::size_t at : ThaiWordBreaks::Find(text.substr(start, end - start)))
            breaks[start + at] = true;
        start = end;
    }
}

}  // namespace

bool LineBreaks::IsIdeographic(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF)      // kana
           || (c >= 0x3400 && c <= 0x4DBF)   // CJK extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // CJK ideographs
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFF01 && c <= 0xFF60)   // full-width forms
           || (c >= 0x3000 && c <= 0x303F);  // CJK punctuation
}

// The zero-width joiners count as marks too, so a forced cut does not part them from the character
// before.
bool LineBreaks::StartsCluster(char32_t c) {
    const bool thaiMark = c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
    const bool combining = (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
                           (c >= 0xFE20 && c <= 0xFE2F) || c == 0x200C || c == 0x200D;
    return !thaiMark && !combining;
}

// One Arabic character anywhere decides for the whole text; empty text gives false.
bool LineBreaks::IsRightToLeft(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), [](char32_t c) {
        return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
    });
}

std::vector<bool> LineBreaks::Opportunities(std::u32string_view text) {
    std::vector<bool> breaks(text.size() + 1, false);
    MarkThaiWords(text, breaks);
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char32_t before = text[i - 1], at = text[i];
        if (IsSpace(at)) {
            breaks[i] = false;  // spaces stay at the end of the line they follow
            continue;
        }
        if (IsSpace(before)) {
            breaks[i] = true;
            continue;
        }
        // Must come before the ideograph test, which would otherwise allow a break on both sides
        // of the kana in "「あ」".
        if (StaysWithThePrevious(at) || StaysWithTheNext(before)) {
            breaks[i] = false;
            continue;
        }
        // One ideographic side is enough, so a Latin word followed directly by a kanji may break
        // between them.
        if (IsIdeographic(before) || IsIdeographic(at)) breaks[i] = true;
        // "Auto-aim" may end a line at "Auto-"; a leading or lone hyphen is no word's joint.
        if (before == U'-' && i >= 2 && IsLetter(text[i - 2]) && IsLetter(at)) breaks[i] = true;
    }
    // Empty text has a single element, which both indices name.
    breaks[0] = breaks[text.size()] = false;
    return breaks;
}

}  // namespace zr
