// Lays styled text out in lines no wider than a given width: words wrap at spaces, a word longer
// than a line breaks between characters, and Chinese, Japanese and Thai (written without
// spaces) may break between any two characters. Each line is centred in the width. Positions
// are pixels from the block's top-left corner, y down, pens on the baseline.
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

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    int lines = 0;
    glm::vec2 size{0.0f};  // the widest line and the total height
};

TextBlock LayoutText(const FontSet& fonts, const std::vector<TextRun>& runs, float maxWidth);

}  // namespace zr
