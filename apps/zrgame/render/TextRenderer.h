// Draws laid-out text through a glyph atlas: each glyph is rasterised once per pixel size into
// one alpha texture (rows of glyphs, shelf by shelf) and drawn as a textured quad. When the atlas
// is full it starts over; the glyphs in use are rasterised again as they are drawn.
#pragma once

#include <cstdint>
#include <unordered_map>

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

    const FontSet& fonts() const { return _fonts; }
    // Draws `block` with its top-left corner at `topLeft` (pixels, y up); with `outline` each
    // glyph has a thin dark edge, so text over a 3D scene reads on light and dark alike.
    void Draw(UiBatch& batch, const TextBlock& block, glm::vec2 topLeft, float alpha = 1.0f,
              bool outline = false);
    // Lays out and draws `runs` centred in `rect`, wrapping at its width.
    void DrawCentred(UiBatch& batch, const std::vector<TextRun>& runs, const UiRect& rect, float alpha = 1.0f,
                     bool outline = false);

private:
    struct Slot {
        float u0, v0, u1, v1;
        int width, height, offsetX, offsetY;
    };
    const Slot* Find(FontGlyph glyph, float pixelSize, UiBatch& batch);
    void DrawGlyphs(UiBatch& batch, const TextBlock& block, glm::vec2 topLeft, glm::vec2 offset,
                    const glm::vec4* tint, float alpha);
    void Reset();

    const FontSet& _fonts;
    int _size;
    GLuint _texture = 0;
    int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
    std::unordered_map<std::uint64_t, Slot> _slots;
};

}  // namespace zr
