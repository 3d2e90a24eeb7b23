/*
 * Prepares text in Arabic script for display. The text is split into lines, and each line goes
 * through ArabicFixerTool, whose static flags are shared and must be set before every run. The
 * one-argument Fix also cleans the text and adapts it to Persian; the mixed form applies that one
 * to the non-Latin stretches only.
 */
#include "game/localization/ArabicFixer.h"

#include <vector>

#include "game/localization/ArabicFixerTool.h"
#include "game/localization/internal/UnicodeCategory.h"
#include "game/localization/internal/Utf.h"

namespace zr {

namespace {

// Android's line separator; the table's quoted line breaks are line feeds too.
constexpr char16_t LineSeparator = u'\n';
constexpr char16_t ZeroWidthNonJoiner = 0x200C;

// Keeps empty parts, so blank lines survive, and returns at least one part even for empty text.
std::vector<std::u16string> Split(const std::u16string& text, char16_t separator) {
    std::vector<std::u16string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::u16string::npos;
         at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::u16string FixLines(const std::u16string& text) {
    const std::vector<std::u16string> lines = Split(text, LineSeparator);
    if (lines.size() == 1) return ArabicFixerTool::FixLine(text);
    std::u16string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += LineSeparator;
        out += ArabicFixerTool::FixLine(lines[i]);
    }
    return out;
}

// A word is Latin when its middle character is a cased letter (lower once the word is lower-cased).
bool IsLatinWord(const std::u16string& word) {
    if (word.empty()) return false;
    // "abc" is judged by its "b". Digits have no case, so "123" counts as not Latin.
    const char16_t middle = word[word.size() / 2];
    return unicode::IsLower(middle) || unicode::IsUpper(middle);
}

}  // namespace

std::string ArabicFixer::Fix(std::string_view str) {
    std::u16string text = utf::ToUtf16(CleanForPersian(DeleteSpecialSymbols(str)));
    ArabicFixerTool::showTashkeel = false;
    ArabicFixerTool::useHinduNumbers = true;
    text = FixLines(text);
    // Removed only after the lines are fixed, so the tool still sees the joiners.
    std::erase(text, ZeroWidthNonJoiner);
    for (char16_t& ch : text)
        if (ch >= 0x0660 && ch <= 0x0669) ch = static_cast<char16_t>(ch - 0x0660 + 0x06F0);
    return utf::ToUtf8(text);
}

std::string ArabicFixer::Fix(std::string_view str, bool showTashkeel, bool useHinduNumbers) {
    ArabicFixerTool::showTashkeel = showTashkeel;
    ArabicFixerTool::useHinduNumbers = useHinduNumbers;
    return utf::ToUtf8(FixLines(utf::ToUtf16(str)));
}

std::string ArabicFixer::Fix(std::string_view str, bool rtl) {
    if (rtl) return Fix(str);
    std::string out;
    std::string gathered;
    for (const std::u16string& word : Split(utf::ToUtf16(str), u' ')) {
        if (!IsLatinWord(word)) {
            // Neighbouring non-Latin words are collected so that they are fixed as one run. Empty
            // words from double spaces land here too, which keeps the spacing.
            gathered += utf::ToUtf8(word) + " ";
            continue;
        }
        // The waiting run goes out before the Latin word, so the stretches keep their order.
        if (!gathered.empty()) out += Fix(gathered);
        gathered.clear();
        out += utf::ToUtf8(word) + " ";
    }
    if (!gathered.empty()) out += Fix(gathered);
    return out;
}

std::string ArabicFixer::DeleteSpecialSymbols(std::string_view word) {
    std::string out;
    out.reserve(word.size());
    bool inBrackets = false;
    // "a[b]c" gives "ac". A lone "]" is kept, while an unclosed "[" drops the rest. Working on
    // bytes is fine, as UTF-8 never uses these codes inside a longer character.
    for (char ch : word) {
        if (ch == '[')
            inBrackets = true;
        else if (ch == ']' && inBrackets)
            inBrackets = false;
        else if (!inBrackets)
            out += ch;
    }
    return out;
}

// Replaces the Arabic yeh with the Farsi one; both take two bytes in UTF-8, so the length does not
// change.
std::string ArabicFixer::CleanForPersian(std::string_view s) {
    constexpr std::string_view yeh = "\u064A";
    constexpr std::string_view farsiYeh = "\u06CC";
    std::string out;
    out.reserve(s.size());
    std::size_t start = 0;
    for (std::size_t at = s.find(yeh); at != std::string_view::npos; at = s.find(yeh, start)) {
        out.append(s, start, at - start);
        out.append(farsiYeh);
        start = at + yeh.size();
    }
    out.append(s, start, std::string_view::npos);
    return out;
}

}  // namespace zr
