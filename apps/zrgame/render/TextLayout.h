// Lays styled text out in lines no wider than a given width. Lines break only between words
// (LineBreaks: at spaces, around Chinese and Japanese characters, between Thai words); a word
// longer than a whole line is cut between characters as a last resort, and the block says so.
// Text that reads from the right (shaped Arabic, handed over in visual order) fills its lines
// from the right, so its first words stay on the first line. Each line is centred in the width.
// Pixel sizes are whole pixels, as glyphs are rasterised. Positions are pixels from the block's
// top-left corner, y down, pens on the baseline.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "apps/zrgame/render/FontSet.h"

namespace zr {

struct TextRun {
    std::string text;  // UTF-8
    glm::vec4 color{1.0f};
    float pixelSize = 24;
    bool bold = false;
    bool italic = false;
};

struct PlacedGlyph {
    FontGlyph glyph;
    float pixelSize = 0;
    glm::vec2 pen{0.0f};
    glm::vec4 color{1.0f};
    bool italic = false;
};

// Pixels from the block's top-left corner, y down.
struct TextBox {
    glm::vec2 min{0.0f}, max{0.0f};
    bool empty() const { return max.x <= min.x || max.y <= min.y; }
    void Add(const TextBox& other);
};

struct TextLine {
    std::string text;       // UTF-8, as the line reads, without the spaces at its ends
    std::size_t first = 0;  // its glyphs in TextBlock::glyphs
    std::size_t count = 0;
    TextBox ink;  // where its glyphs' pixels lie
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};  // the widest line and the total height
    TextBox ink;           // every glyph's pixels
    bool wordCut = false;  // a word longer than a line was cut between characters
};

// `scale` multiplies every run's size (a shrunk label).
TextBlock LayoutText(const FontSet& fonts, const std::vector<TextRun>& runs, float maxWidth, float scale = 1);

// Text laid out to fit a box: at its own size when it fits (every glyph inside, no word cut),
// else shrunk step by step down to `smallestScale` of its size before its lines wrap further;
// what still does not fit at that size is left at it.
struct FittedText {
    TextBlock block;
    float scale = 1;
    bool fits = true;
};
FittedText FitText(const FontSet& fonts, const std::vector<TextRun>& runs, glm::vec2 box,
                   float smallestScale);

}  // namespace zr
