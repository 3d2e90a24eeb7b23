/*
 * Shapes one line of UTF-16 Arabic and puts it into visual order. FixLine strips the vowel marks,
 * then makes two equally long copies: one with its letters mapped to isolated presentation forms,
 * which the joining tests read, and one that receives the result. Shape picks the forms from the
 * neighbours in the first copy, and Reverse runs last because those tests need logical order. The
 * two static flags are shared between calls and read during the work, so they must be set before
 * FixLine.
 */
#include "game/localization/ArabicFixerTool.h"

#include <algorithm>
#include <initializer_list>

#include "game/localization/ArabicTable.h"
#include "game/localization/internal/UnicodeCategory.h"

namespace zr {

namespace {

using namespace unicode;

// Stands in for the alef swallowed by a ligature, so that indices and recorded mark positions keep
// matching until Reverse drops it.
constexpr char16_t Removed = 0xFFFF;
constexpr char16_t Hamza = 0xFE80;
constexpr char16_t Lam = 0xFEDD;

bool IsOneOf(char16_t ch, std::initializer_list<char16_t> set) {
    return std::find(set.begin(), set.end(), ch) != set.end();
}

bool IsTashkeel(char16_t ch) {
    return (ch >= 0x064B && ch <= 0x0653) || (ch >= 0xFC60 && ch <= 0xFC62);
}

// Letters that never join the letter after them.
bool IsNonJoining(char16_t ch) {
    // These are isolated forms, so the test works only on text already mapped by ArabicTable.
    return IsOneOf(ch, {0xFE80, 0xFE81, 0xFE83, 0xFE85, 0xFE87, 0xFE8D, 0xFEA9, 0xFEAB, 0xFEAD, 0xFEAF,
                        0xFEED, 0xFB8A, 0xFEEF});
}

bool IsPersianLetter(char16_t ch) {
    return IsOneOf(ch, {0xFB56, 0xFB7A, 0xFB8A, 0xFB92, 0xFB8E});
}

bool IsLatinOrNumber(char16_t ch) {
    return IsLower(ch) || IsUpper(ch) || IsNumber(ch);
}

// The lam-alef ligature base for the letter after a lam (isolated form = base + 2), or 0.
char16_t LamAlefBase(char16_t next) {
    // Shape adds 2 or 3 to the base: 0xFEF9 gives 0xFEFB after a break and 0xFEFC after a joining
    // letter.
    switch (next) {
        case 0xFE81:
            return 0xFEF3;  // AlefMad
        case 0xFE83:
            return 0xFEF5;  // AlefHamza
        case 0xFE87:
            return 0xFEF7;  // AlefMaksoor
        case 0xFE8D:
            return 0xFEF9;  // Alef
        default:
            return 0;
    }
}

// Reversing "(XY)" with Arabic X and Y would leave ")YX("; swapping gives "(YX)". Braces are left
// out, so "{0}" keeps them as written.
char16_t SwapBracket(char16_t ch) {
    switch (ch) {
        case u'(':
            return u')';
        case u')':
            return u'(';
        case u'<':
            return u'>';
        case u'>':
            return u'<';
        case u'[':
            return u']';
        case u']':
            return u'[';
        default:
            return ch;
    }
}

// Each letter in its contextual form, lam-alef pairs joined, digits turned Arabic-Indic.
void Shape(std::u16string& origin, std::u16string& final) {
    const int count = static_cast<int>(origin.size());
    for (int i = 0; i < count; ++i) {
        bool lamAlef = false;
        // The base replaces the lam in origin and is shaped like a letter. The alef stays in
        // origin: it is non-joining, so the letter after it starts afresh.
        if (origin[i] == Lam && i + 1 < count) {
            if (char16_t base = LamAlefBase(origin[i + 1])) {
                origin[i] = base;
                final[i + 1] = Removed;
                lamAlef = true;
            }
        }
        if (!ArabicFixerTool::IsIgnoredCharacter(origin[i])) {
            // Middle goes before finishing, which ignores the next letter and would accept medial
            // letters too. A letter that passes no test keeps its input code. In "على" the ain
            // gets +2 (0xFECB), the lam +3 (0xFEE0) and the last letter, being non-joining, +1
            // (0xFEF0).
            if (ArabicFixerTool::IsMiddleLetter(origin, i))
                final[i] = static_cast<char16_t>(origin[i] + 3);
            else if (ArabicFixerTool::IsFinishingLetter(origin, i))
                final[i] = static_cast<char16_t>(origin[i] + 1);
            else if (ArabicFixerTool::IsLeadingLetter(origin, i))
                final[i] = static_cast<char16_t>(origin[i] + 2);
        }
        // Skips the alef, whose own final form would otherwise overwrite the Removed mark.
        if (lamAlef) ++i;
        // A digit right after a brace belongs to a "{0}" placeholder and stays Latin.
        const char16_t before = i > 0 ? final[i - 1] : u' ';
        if (ArabicFixerTool::useHinduNumbers && before != u'{' && before != u'}' && i < count &&
            origin[i] >= u'0' && origin[i] <= u'9')
            final[i] = static_cast<char16_t>(0x0660 + (origin[i] - u'0'));
    }
}

// The shaped line in visual order: Arabic reversed, runs of Latin letters, digits and symbols kept
// in their own order.
std::u16string Reverse(const std::u16string& final) {
    std::u16string out;
    std::u16string pending;
    out.reserve(final.size());
    auto flush = [&] {
        out.append(pending.rbegin(), pending.rend());
        pending.clear();
    };
    const int last = static_cast<int>(final.size()) - 1;
    // Walking backwards emits Arabic already reversed, while Latin characters collect in pending
    // and flush turns them round again: with Arabic X and Y, "XYab" comes out as "abYX".
    for (int i = last; i >= 0; --i) {
        const char16_t ch = final[i];
        const bool inner = i > 0 && i < last;
        if (IsPunctuation(ch) && inner && (IsPunctuation(final[i - 1]) || IsPunctuation(final[i + 1]))) {
            out += SwapBracket(ch);
        } else if (ch == u' ' && inner && IsLatinOrNumber(final[i - 1]) && IsLatinOrNumber(final[i + 1])) {
            // A space between Latin characters stays in the run; a flush here would turn "ab cd"
            // into "cd ab".
            pending += ch;
        } else if (IsLatinOrNumber(ch) || IsSymbol(ch) || IsPunctuation(ch)) {
            pending += SwapBracket(ch);
        } else if (IsSurrogate(ch)) {
            // Flushing reverses the run as a whole, which puts both halves of a surrogate pair
            // back in order.
            pending += ch;
        } else {
            flush();
            if (ch != Removed) out += ch;
        }
    }
    flush();
    return out;
}

}  // namespace

std::u16string ArabicFixerTool::FixLine(const std::u16string& str) {
    std::vector<TashkeelLocation> tashkeel;
    std::u16string letters = RemoveTashkeel(str, tashkeel);
    std::u16string origin = letters;
    std::u16string final = letters;
    const ArabicTable& table = ArabicTable::ArabicMapper();
    for (char16_t& ch : origin) ch = static_cast<char16_t>(table.Convert(ch));
    Shape(origin, final);
    if (showTashkeel) final = ReturnTashkeel(final, tashkeel);
    return Reverse(final);
}

std::u16string ArabicFixerTool::RemoveTashkeel(const std::u16string& str,
                                               std::vector<TashkeelLocation>& tashkeelLocation) {
    std::u16string letters;
    letters.reserve(str.size());
    for (std::size_t i = 0; i < str.size(); ++i) {
        // Marks have to go before shaping, or one between two letters would be taken for their
        // neighbour.
        if (IsTashkeel(str[i]))
            tashkeelLocation.push_back({str[i], static_cast<int>(i)});
        else
            letters += str[i];
    }
    return letters;
}

std::u16string ArabicFixerTool::ReturnTashkeel(const std::u16string& letters,
                                               const std::vector<TashkeelLocation>& tashkeelLocation) {
    std::u16string out;
    out.reserve(letters.size() + tashkeelLocation.size());
    for (char16_t letter : letters) {
        out += letter;
        // out.size() counts the marks already put back, so it equals a position in the original
        // string. Consecutive marks fall into place in one pass because the list is in ascending
        // order.
        for (const TashkeelLocation& mark : tashkeelLocation)
            if (mark.position == static_cast<int>(out.size())) out += mark.tashkeel;
    }
    return out;
}

bool ArabicFixerTool::IsIgnoredCharacter(char16_t ch) {
    if (IsPunctuation(ch) || IsNumber(ch) || IsLower(ch) || IsUpper(ch) || IsSymbol(ch)) return true;
    // Mapped letters lie in this range or among the listed extras. Other characters must be turned
    // away, or the form offsets would change them: the 'b' of "ab" would become 'c'.
    const bool shapeable = (ch >= 0xFE70 && ch <= 0xFEFF) || IsPersianLetter(ch) || ch == 0xFBFC;
    return !shapeable || IsOneOf(ch, {u'a', u'>', u'<', 0x061B});
}

bool ArabicFixerTool::IsLeadingLetter(const std::u16string& letters, int index) {
    const char16_t ch = letters[index];
    bool afterBreak = index == 0;
    if (!afterBreak) {
        const char16_t prev = letters[index - 1];
        afterBreak =
            IsOneOf(prev, {u' ', u'*', u'A', u'<', u'>'}) || IsPunctuation(prev) || IsNonJoining(prev);
    }
    if (!afterBreak || ch == u' ' || IsNonJoining(ch)) return false;
    // The last letter of a line has nothing to join, so it is never leading.
    if (index + 1 >= static_cast<int>(letters.size())) return false;
    const char16_t next = letters[index + 1];
    return next != u' ' && next != Hamza && !IsPunctuation(next) && !IsNumber(next) && !IsSymbol(next) &&
           !IsLower(next) && !IsUpper(next);
}

bool ArabicFixerTool::IsFinishingLetter(const std::u16string& letters, int index) {
    if (index == 0) return false;
    const char16_t ch = letters[index];
    const char16_t prev = letters[index - 1];
    return prev != u' ' && !IsNonJoining(prev) && !IsPunctuation(prev) && prev != u'<' && prev != u'>' &&
           ch != u' ' && ch != Hamza;
}

bool ArabicFixerTool::IsMiddleLetter(const std::u16string& letters, int index) {
    // Non-joining letters are refused here so that they can fall through to the final form.
    if (index == 0 || IsNonJoining(letters[index])) return false;
    const char16_t prev = letters[index - 1];
    if (IsNonJoining(prev) || IsPunctuation(prev) || IsOneOf(prev, {u' ', u'<', u'>', u'*'})) return false;
    if (index + 1 >= static_cast<int>(letters.size())) return false;
    const char16_t next = letters[index + 1];
    return !IsOneOf(next, {u'\r', u' ', Hamza}) && !IsNumber(next) && !IsSymbol(next) && !IsPunctuation(next);
}

}  // namespace zr
