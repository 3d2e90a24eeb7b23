/*
 * Turns styled runs into placed glyphs and shrinks them to fit a box. LayoutText flattens the runs
 * into one list of pieces; Builder splits that at line feeds, LineFiller chooses the line ranges,
 * and Emit places each line below the last while it grows the block's size and ink. FitText
 * repeats the whole layout at smaller scales until the ink lies inside the box. Ranges are
 * half-open indexes into the shared piece list, which must outlive the builder.
 */
#include "apps/zrgame/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "apps/zrgame/render/LineBreaks.h"

namespace zr {
namespace {

// Shrinking goes down by this share of the size at a time.
constexpr float kShrinkStep = 0.05f;
// Leeway for the sub-pixel edges of antialiased glyphs.
constexpr float kFitSlack = 0.25f;

// One code point with its measurements. The run pointer is borrowed from the caller's list and is
// followed again when the glyph is placed.
struct Piece {
    char32_t code;
    FontGlyph glyph;
    const TextRun* run;
    float size;  // whole pixels
    float advance;
};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// A paragraph's pieces [begin, end) in lines: ranges of pieces, in the order they are shown.
class LineFiller {
public:
    LineFiller(const std::vector<Piece>& pieces, float maxWidth) : _pieces(pieces), _maxWidth(maxWidth) {}

    struct Range {
        std::size_t begin, end;
    };

    // Greedy filling: each word joins the open line while the result still fits. From the right,
    // words are taken last to first and a line grows at its front, yet every range still runs
    // forwards through the pieces. `cut` is only ever set to true, so one flag can gather the
    // result of several paragraphs.
    std::vector<Range> Fill(std::size_t begin, std::size_t end, bool fromTheRight, bool& cut) {
        std::vector<Range> words = Words(begin, end);
        if (fromTheRight) std::reverse(words.begin(), words.end());
        std::vector<Range> lines;
        bool open = false;
        Range line{};
        for (const Range& word : words) {
            if (open) {
                const Range joined = fromTheRight ? Range{word.begin, line.end} : Range{line.begin, word.end};
                if (_maxWidth <= 0 || Width(joined) <= _maxWidth) {
                    line = joined;
                    continue;
                }
                lines.push_back(line);
                open = false;
            }
            if (_maxWidth > 0 && Width(word) > _maxWidth) {
                // Longer than a whole line: cut between character clusters, the last resort.
                cut = true;
                // No line is left open after a cut, so the next word starts a new line even when
                // the last part is short.
                std::vector<Range> parts = Cut(word);
                if (fromTheRight) std::reverse(parts.begin(), parts.end());
                lines.insert(lines.end(), parts.begin(), parts.end());
                continue;
            }
            line = word;
            open = true;
        }
        if (open) lines.push_back(line);
        // An empty paragraph still gives one empty line, otherwise blank lines would take no
        // height.
        if (lines.empty()) lines.push_back({begin, begin});
        return lines;
    }

    // The shown width: spaces at either end take no room.
    float Width(Range r) const {
        Trim(r);
        float w = 0;
        for (std::size_t i = r.begin; i < r.end; ++i) w += _pieces[i].advance;
        return w;
    }

    void Trim(Range& r) const {
        while (r.begin < r.end && IsSpace(_pieces[r.begin].code)) ++r.begin;
        while (r.end > r.begin && IsSpace(_pieces[r.end - 1].code)) --r.end;
    }

private:
    std::vector<Range> Words(std::size_t begin, std::size_t end) const {
        std::u32string codes;
        for (std::size_t i = begin; i < end; ++i) codes.push_back(_pieces[i].code);
        const std::vector<bool> breaks = LineBreaks::Opportunities(codes);
        std::vector<Range> words;
        std::size_t start = begin;
        // breaks[i] allows a break before code i, counted from the paragraph's start, hence the
        // added `begin`. Index 0 is skipped because a break there would make an empty word.
        for (std::size_t i = 1; i < codes.size(); ++i)
            if (breaks[i]) {
                words.push_back({start, begin + i});
                start = begin + i;
            }
        if (start < end) words.push_back({start, end});
        return words;
    }

    std::vector<Range> Cut(Range word) const {
        std::vector<Range> parts;
        Range part{word.begin, word.begin};
        for (std::size_t i = word.begin; i < word.end; ++i) {
            // A part keeps at least one piece, even if that alone is too wide, and a cluster is
            // not split. With four pieces 10 wide and a limit of 25, the third would make 30, so
            // the parts are [0, 2) and [2, 4).
            const bool canCut = i > part.begin && LineBreaks::StartsCluster(_pieces[i].code);
            if (canCut && Width({part.begin, i + 1}) > _maxWidth) {
                parts.push_back(part);
                part.begin = i;
            }
            part.end = i + 1;
        }
        parts.push_back(part);
        return parts;
    }

    const std::vector<Piece>& _pieces;
    float _maxWidth;
};

class Builder {
public:
    Builder(const FontSet& fonts, const std::vector<Piece>& pieces, float maxWidth)
        : _fonts(fonts), _pieces(pieces), _filler(pieces, maxWidth), _maxWidth(maxWidth) {}

    TextBlock Build() {
        // The `<=` lets text that ends in a line feed have a last empty line: for "a\n" start goes
        // 0, then 2, which equals the size and adds an empty paragraph.
        for (std::size_t start = 0; start <= _pieces.size();) {
            std::size_t end = start;
            while (end < _pieces.size() && _pieces[end].code != U'\n') ++end;
            Paragraph(start, end);
            start = end + 1;
        }
        // A member is not moved out by a plain return. The block is left emptied, so a builder
        // serves for one Build.
        return std::move(_block);
    }

private:
    void Paragraph(std::size_t begin, std::size_t end) {
        std::u32string codes;
        for (std::size_t i = begin; i < end; ++i) codes.push_back(_pieces[i].code);
        const bool fromTheRight = LineBreaks::IsRightToLeft(codes);
        for (LineFiller::Range line : _filler.Fill(begin, end, fromTheRight, _block.wordCut))
            Emit(line, begin);
    }

    void Emit(LineFiller::Range range, std::size_t paragraph) {
        _filler.Trim(range);
        float largest = 0;
        // Spaces at the ends were trimmed, so a line of nothing but spaces also leaves this at 0
        // and takes its height the way an empty line does.
        for (std::size_t i = range.begin; i < range.end; ++i) largest = std::max(largest, _pieces[i].size);
        // An empty line (between two line feeds) is as tall as the text before it.
        if (largest == 0)
            largest =
                _block.lines.empty() && paragraph < _pieces.size() ? _pieces[paragraph].size : _lastSize;
        _lastSize = largest;
        const FontMetrics metrics = _fonts.Metrics(largest);
        const float width = _filler.Width(range);
        const float baseline = _block.size.y + metrics.ascent;
        // Without a maximum width there is nothing to centre in, so every line starts at x = 0.
        float x = _maxWidth > 0 ? (_maxWidth - width) * 0.5f : 0.0f;
        TextLine line;
        line.first = _block.glyphs.size();
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const Piece& p = _pieces[i];
            line.text += EncodeUtf8(p.code);
            // Spaces move the pen and stay in the line's text but place no glyph, so glyph counts
            // and text lengths differ.
            if (!IsSpace(p.code)) {
                _block.glyphs.push_back({p.glyph, p.size, {x, baseline}, p.run->color, p.run->italic});
                line.ink.Add(Ink(_block.glyphs.back()));
            }
            x += p.advance;
        }
        line.count = _block.glyphs.size() - line.first;
        _block.ink.Add(line.ink);
        _block.lines.push_back(std::move(line));
        _block.size.x = std::max(_block.size.x, width);
        _block.size.y += metrics.lineHeight;
    }

    // Where the glyph's pixels fall, as the renderer places them (whole-pixel pens).
    TextBox Ink(const PlacedGlyph& g) const {
        const FontSet::Box box = _fonts.GlyphBox(g.glyph, g.pixelSize);
        if (box.x1 <= box.x0 || box.y1 <= box.y0) return {};
        // The rounding and the 0.2 slant below must match TextRenderer::DrawGlyphs, or the fit is
        // judged on pixels other than those drawn. An italic reaching 20 pixels above the baseline
        // gains 4 on the right.
        const glm::vec2 pen = glm::round(g.pen);
        TextBox ink{pen + glm::vec2(box.x0, box.y0), pen + glm::vec2(box.x1, box.y1)};
        // An italic leans right above the baseline and left below it.
        if (g.italic) {
            ink.min.x -= 0.2f * std::max(0.0f, ink.max.y - pen.y);
            ink.max.x += 0.2f * std::max(0.0f, pen.y - ink.min.y);
        }
        return ink;
    }

    const FontSet& _fonts;
    const std::vector<Piece>& _pieces;
    LineFiller _filler;
    float _maxWidth;
    TextBlock _block;
    float _lastSize = 24;
};

}  // namespace

void TextBox::Add(const TextBox& other) {
    if (other.empty()) return;
    // An empty box sits at the origin; merging with it by min and max would stretch the result to
    // (0, 0).
    if (empty()) {
        *this = other;
        return;
    }
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

// A maxWidth of 0 or less sets no limit, and lines then end only at line feeds. Without any
// characters the block comes back with no lines and zero size.
TextBlock LayoutText(const FontSet& fonts, const std::vector<TextRun>& runs, float maxWidth, float scale) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        // The size is rounded after scaling, so 24 at 0.95 is 22.8 and becomes 23. Two
        // neighbouring scales can therefore give the same size for small text.
        const float size = std::max(1.0f, std::round(run.pixelSize * scale));
        for (char32_t code : DecodeUtf8(run.text)) {
            const FontGlyph glyph = fonts.Find(code, run.bold);
            pieces.push_back({code, glyph, &run, size, code == U'\n' ? 0 : fonts.Advance(glyph, size)});
        }
    }
    if (pieces.empty()) return {};
    return Builder(fonts, pieces, maxWidth).Build();
}

namespace {

// Every glyph inside the box, the block centred in it as the renderer centres it.
bool Fits(const TextBlock& block, glm::vec2 box) {
    // Text laid out without a maximum width has no cut words, so its width has to be compared
    // here.
    if (block.wordCut || block.size.x > box.x) return false;
    if (block.ink.empty()) return true;
    // Negative when the block is taller than the box. That can still fit, because only the ink is
    // tested: a block 24 high in a box of 20 starts at -2, and ink beginning at 3 lands at 1.
    const float top = (box.y - block.size.y) * 0.5f;
    return block.ink.min.x >= -kFitSlack && block.ink.max.x <= box.x + kFitSlack &&
           top + block.ink.min.y >= -kFitSlack && top + block.ink.max.y <= box.y + kFitSlack;
}

}  // namespace

FittedText FitText(const FontSet& fonts, const std::vector<TextRun>& runs, glm::vec2 box,
                   float smallestScale) {
    FittedText fitted;
    fitted.block = LayoutText(fonts, runs, box.x);
    if (Fits(fitted.block, box)) return fitted;
    // A box one line high holds a label: it shrinks on one line first, and wraps only when that
    // is not enough. A taller box holds lines of text, which wrap at their own size and shrink
    // only when they still do not fit.
    float largest = 0;
    for (const TextRun& run : runs) largest = std::max(largest, run.pixelSize);
    // Measured at the largest run's unshrunk size: with a line height of 30, a box 59 high counts
    // as one line and one 60 high does not.
    const bool oneLine = box.y < 2 * fonts.Metrics(largest).lineHeight;
    for (const bool wrap : oneLine ? std::vector<bool>{false, true} : std::vector<bool>{true}) {
        // The small tolerance keeps float error from skipping the last step: a smallestScale of
        // 0.8 tries 0.95, 0.9, 0.85 and 0.8. The wrapping pass starts over from 0.95. With a
        // smallestScale of 1 nothing is tried and the full-size layout stays.
        for (float scale = 1 - kShrinkStep; scale > smallestScale - 1e-4f; scale -= kShrinkStep) {
            fitted.block = LayoutText(fonts, runs, wrap ? box.x : 0, scale);
            fitted.scale = scale;
            if (Fits(fitted.block, box)) {
                if (!wrap) fitted.block = LayoutText(fonts, runs, box.x, scale);  // centred in the box
                return fitted;
            }
        }
    }
    // The block and scale of the last attempt are kept, so the caller still has something to draw.
    fitted.fits = false;
    return fitted;
}

}  // namespace zr
