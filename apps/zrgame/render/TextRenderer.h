// Draws laid-out text through a glyph atlas: each glyph is rasterised once per pixel size into
// one alpha texture (rows of glyphs, shelf by shelf) and drawn as a textured quad. When the atlas
// is full it starts over; the glyphs in use are rasterised again as they are drawn.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/zrgame/render/FontSet.h"
#include "apps/zrgame/render/Gl.h"
#include "apps/zrgame/render/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace zr {

class UiBatch;

class TextRenderer {
public:
    explicit TextRenderer(const FontSet& fonts, int atlasSize = 1024);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // What a text looked like on screen (pixels, y up), for checking pictures.
    struct Drawn {
        struct Line {
            std::string text;
            UiRect glyphs;  // where its glyphs' pixels are
        };
        UiRect glyphs;  // every glyph's pixels; zero size when none was drawn
        std::vector<Line> lines;
        float scale = 1;  // of its own size, after shrinking to fit
        bool wordCut = false;
        bool fits = true;
    };

    const FontSet& fonts() const { return _fonts; }
    // Draws `block` with its top-left corner at `topLeft` (pixels, y up); with `outline` each
    // glyph has a thin dark edge, so text over a 3D scene reads on light and dark alike.
    Drawn Draw(UiBatch& batch, const TextBlock& block, glm::vec2 topLeft, float alpha = 1.0f,
               bool outline = false);
    // Lays `runs` out to fit `rect` (FitText, shrinking down to `smallestScale` of their size)
    // and draws them centred in it.
    Drawn DrawFitted(UiBatch& batch, const std::vector<TextRun>& runs, const UiRect& rect,
                     float smallestScale, float alpha = 1.0f, bool outline = false);

private:
    struct Slot {
        float u0, v0, u1, v1;
        int width, height, offsetX, offsetY;
    };
    const Slot* Find(FontGlyph glyph, float pixelSize, UiBatch& batch);
    // Draws the glyphs; `drawn` (when given) gets where each line's pixels went.
    void DrawGlyphs(UiBatch& batch, const TextBlock& block, glm::vec2 topLeft, glm::vec2 offset,
                    const glm::vec4* tint, float alpha, Drawn* drawn);
    // Labels keep their text from frame to frame: each fitting is worked out once.
    const FittedText& Fitted(const std::vector<TextRun>& runs, glm::vec2 box, float smallestScale);
    void Reset();

    const FontSet& _fonts;
    int _size;
    GLuint _texture = 0;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    std::unordered_map<std::uint64_t, Slot> _slots;
    std::unordered_map<std::string, FittedText> _fitted;
};

}  // namespace zr
