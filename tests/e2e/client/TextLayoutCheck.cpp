/*
 * Judges a screenshot from its element list alone; no pixels are read. VisibleTexts reduces the
 * list to the labels in sight, and TextLayoutProblems then makes three passes over them: every
 * text by itself, every pair of texts, and every text against the pictures that follow it. The
 * order of the list carries meaning, since a later element counts as drawn over an earlier one.
 * Text records point back into the JSON, so the list must outlive them.
 */
#include "tests/e2e/client/TextLayoutCheck.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <glm/common.hpp>
#include <optional>

#include "apps/zrgame/render/FontSet.h"

namespace zr::test {
namespace {

using nlohmann::json;

// Antialiased edges and whole-pixel rounding.
constexpr float kSlack = 1.0f;

// Held as two corners rather than corner and size, so that intersecting is a max and a min. A box
// whose max lies before its min is legal here and counts as empty.
struct Box {
    glm::vec2 min{0.0f}, max{0.0f};
    bool empty() const { return max.x - min.x <= 0 || max.y - min.y <= 0; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
};

// The JSON holds x, y, width, height: [10, 10, 100, 20] becomes the corners (10, 10) and (110,
// 30). Anything but an array of four, null included, gives nullopt, which is how a label without
// glyphs is recognised later.
std::optional<Box> BoxOf(const json& rect) {
    if (!rect.is_array() || rect.size() != 4) return std::nullopt;
    const glm::vec2 at(rect[0].get<float>(), rect[1].get<float>()),
        size(rect[2].get<float>(), rect[3].get<float>());
    return Box{at, at + size};
}

// Boxes that do not meet give a negative size: x 0 to 10 with x 20 to 30 yields min 20 and max 10,
// width -10. Callers must test the size before using the result.
Box Intersect(const Box& a, const Box& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// Overlapping by more than the antialiased edge both ways.
bool Overlap(const Box& a, const Box& b) {
    const Box both = Intersect(a, b);
    return both.width() > kSlack && both.height() > kSlack;
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

// `order` is the index in the element list, needed to find what is drawn later. `glyphs` stays
// unclipped, for comparing with `rect`, while `lines` holds only what the clip lets through, for
// comparing with other elements.
struct Text {
    std::size_t order;
    std::string path, text;
    Box rect, glyphs;
    std::vector<Box> lines;  // each line's glyphs, as seen through the clip
    const json* element;
};

std::string Name(const Text& t) {
    return t.path + " \"" + t.text + "\"";
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\u3000';
}
bool IsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}
bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFF);
}
// Scripts that may break between any two characters. Hangul syllables lie outside these ranges, so
// Korean lines must part at spaces.
bool IsIdeographic(char32_t c) {
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF01 && c <= 0xFF60);
}

// The dictionary's word boundaries of a Thai run, as an independent judge of the client's.
bool IsThaiWordBoundary(std::u32string_view run, std::size_t at) {
    // Loaded once and kept for all later calls; the null path asks libthai for its default
    // dictionary. Without a dictionary every position passes as a boundary.
    static ThBrk* breaker = th_brk_new(nullptr);
    if (!breaker) return true;
    const std::u32string text(run);
    std::vector<int> found(text.size() + 1);
    const int count = th_brk_wc_find_breaks(breaker, reinterpret_cast<const thwchar_t*>(text.c_str()),
                                            found.data(), found.size());
    // A negative count, libthai's error result, is clamped to zero, so the search covers nothing
    // and the answer is "no boundary".
    return std::find(found.begin(), found.begin() + std::max(count, 0), static_cast<int>(at)) !=
           found.begin() + std::max(count, 0);
}

// Whether the lines of `text` (in the order shown) part only where a line may part.
std::optional<std::string> BadBreak(const std::string& visible, const json& lines) {
    // Decoded to code points so that offsets count characters and each can be classified by
    // script; a Thai letter takes three bytes in UTF-8.
    const std::u32string text = DecodeUtf8(visible);
    std::vector<std::u32string> shown;
    for (const json& line : lines) shown.push_back(DecodeUtf8(line["text"].get<std::string>()));
    // Right-to-left text fills its lines from the right end of the visual order.
    if (std::any_of(text.begin(), text.end(), IsArabic)) std::reverse(shown.begin(), shown.end());
    std::size_t at = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].empty()) continue;
        // Searching from the end of the previous line keeps the lines in order and stops a
        // repeated word from matching an earlier occurrence.
        const std::size_t found = text.find(shown[i], at);
        if (found == std::u32string::npos)
            return "line \"" + lines[i]["text"].get<std::string>() + "\" is not in the text";
        const bool skipsOnlySpaces = std::all_of(text.begin() + static_cast<long>(at),
                                                 text.begin() + static_cast<long>(found), IsSpace);
        if (!skipsOnlySpaces) return "text is missing before \"" + lines[i]["text"].get<std::string>() + "\"";
        // Only a join between two lines is judged. "Free" and "coins" in "Free coins" give at 4
        // and found 5, so a space was skipped; "Settin" and "gs" in "Settings" give 6 and 6,
        // between two letters, which is a cut word.
        if (i > 0 && at > 0) {
            const char32_t before = text[at - 1], after = text[found];
            const bool spaced = found > at || IsSpace(before) || IsSpace(after);
            const bool open = before == U'-' || IsIdeographic(before) || IsIdeographic(after);
            bool thaiWord = false;
            // The dictionary needs whole words around the break, so the run is widened both ways
            // to its first and last Thai character; `at - start` then turns the text offset into
            // one within the run.
            if (IsThai(before) && IsThai(after) && found == at) {
                std::size_t start = at, end = at;
                while (start > 0 && IsThai(text[start - 1])) --start;
                while (end < text.size() && IsThai(text[end])) ++end;
                thaiWord =
                    IsThaiWordBoundary(std::u32string_view(text).substr(start, end - start), at - start);
            }
            if (!spaced && !open && !thaiWord)
                return "breaks a word before \"" + lines[i]["text"].get<std::string>() + "\"";
        }
        at = found + shown[i].size();
    }
    return std::nullopt;
}

// A picture over the whole screen that lets what is behind it show through: a window's shade.
bool IsShade(const json& e, glm::vec2 screen) {
    if (e["kind"] != "Image" && e["kind"] != "RawImage") return false;
    const std::optional<Box> r = BoxOf(e["rect"]);
    // On a 640×360 screen this takes about 608 by 342 pixels. There is no upper limit on alpha, so
    // a solid full-screen picture also puts earlier elements out of sight.
    return r && e["alpha"].get<float>() >= 0.3f && r->width() >= screen.x * 0.95f &&
           r->height() >= screen.y * 0.95f;
}

// A picture that hides what lies under it.
std::optional<Box> OpaquePicture(const json& e) {
    if (e["kind"] != "Image" && e["kind"] != "RawImage") return std::nullopt;
    if (e["alpha"].get<float>() < 0.9f) return std::nullopt;
    // A gauge filled less than a twentieth shows next to nothing, so it cannot hide a text.
    if (e.contains("fill") && e["fill"].get<float>() < 0.05f) return std::nullopt;
    std::optional<Box> r = BoxOf(e["rect"]);
    if (r && e.contains("clip")) r = Intersect(*r, *BoxOf(e["clip"]));
    if (!r || r->empty()) return std::nullopt;
    return r;
}

std::vector<Text> VisibleTexts(const json& elements, glm::vec2 screen) {
    // With several windows stacked, the last shade wins. The scan below may start at the shade
    // itself, since a picture is no label.
    std::size_t behind = 0;  // elements before the last shade are out of sight
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (IsShade(elements[i], screen)) behind = i;
    std::vector<Text> texts;
    for (std::size_t i = behind; i < elements.size(); ++i) {
        const json& e = elements[i];
        if (e["kind"] != "Label" || e["text"].get<std::string>().empty() || e["alpha"].get<float>() < 0.1f)
            continue;
        const std::optional<Box> rect = BoxOf(e["rect"]), glyphs = BoxOf(e.value("glyphs", json()));
        if (!rect || !glyphs) continue;
        const std::optional<Box> clip = e.contains("clip") ? BoxOf(e["clip"]) : std::nullopt;
        if (clip && Intersect(*glyphs, *clip).empty()) continue;  // scrolled out of sight
        Text text{i, e["path"], e["text"], *rect, *glyphs, {}, &e};
        for (const json& line : e["lines"])
            if (const std::optional<Box> box = BoxOf(line["glyphs"]))
                text.lines.push_back(clip ? Intersect(*box, *clip) : *box);
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace

std::vector<std::string> TextLayoutProblems(const json& elements, glm::vec2 screen) {
    std::vector<std::string> problems;
    const std::vector<Text> texts = VisibleTexts(elements, screen);
    for (const Text& t : texts) {
        if (!Inside(t.glyphs, t.rect)) problems.push_back(Name(t) + ": its glyphs leave its rectangle");
        if (t.element->value("wordCut", false)) problems.push_back(Name(t) + ": a word is cut");
        if (auto bad = BadBreak(t.text, (*t.element)["lines"])) problems.push_back(Name(t) + ": " + *bad);
    }
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            // Compared line by line, because the box around a whole paragraph also covers the
            // empty space beside its short lines, where another text may stand.
            const bool overlap =
                std::any_of(texts[a].lines.begin(), texts[a].lines.end(), [&](const Box& la) {
                    return std::any_of(texts[b].lines.begin(), texts[b].lines.end(),
                                       [&](const Box& lb) { return Overlap(la, lb); });
                });
            if (overlap) problems.push_back(Name(texts[a]) + " overlaps " + Name(texts[b]));
        }
    // Starts after the text's own index, as pictures before it are its background. The first
    // picture found ends the search, so a text is reported at most once here.
    for (const Text& t : texts)
        for (std::size_t i = t.order + 1; i < elements.size(); ++i) {
            const std::optional<Box> picture = OpaquePicture(elements[i]);
            if (!picture) continue;
            if (std::any_of(t.lines.begin(), t.lines.end(),
                            [&](const Box& line) { return Overlap(line, *picture); })) {
                problems.push_back(Name(t) + " lies under " + elements[i]["path"].get<std::string>());
                break;
            }
        }
    return problems;
}

}  // namespace zr::test
