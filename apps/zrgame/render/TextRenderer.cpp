/*
 * Puts laid-out text on screen through a glyph atlas and a quad batch. DrawFitted takes a
 * remembered layout from Fitted and centres it; Draw runs DrawGlyphs for the outline and then for
 * the text; DrawGlyphs gets each glyph's place in the atlas from Find, which rasterises on a miss.
 * The atlas can be emptied in the middle of a text, so batch and atlas are tied together: queued
 * quads must be flushed before the texture is cleared.
 */
#include "apps/zrgame/render/TextRenderer.h"

#include <cmath>
#include <cstdio>
#include <glm/common.hpp>
#include <vector>

#include "apps/zrgame/render/UiBatch.h"

namespace zr {
namespace {

// Blank texels right of and below each glyph, so linear filtering does not pick up its neighbour.
constexpr int kPadding = 1;
// Slant of italic glyphs: x moves this much per pixel of height above the baseline.
constexpr float kItalicSlant = 0.2f;

// The face sits from bit 48 up, the pixel size in bits 32 to 47 and the glyph in the low 32, so a
// size must stay below 65536 to keep clear of the face.
std::uint64_t Key(FontGlyph glyph, int pixelSize) {
    return (static_cast<std::uint64_t>(glyph.face) << 48) | (static_cast<std::uint64_t>(pixelSize) << 32) |
           static_cast<std::uint32_t>(glyph.glyph);
}

}  // namespace

TextRenderer::TextRenderer(const FontSet& fonts, int atlasSize) : _fonts(fonts), _size(atlasSize) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Reset();
}

TextRenderer::~TextRenderer() {
    glDeleteTextures(1, &_texture);
}

void TextRenderer::Reset() {
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(_size) * static_cast<std::size_t>(_size), 0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Rows are packed single bytes. The default alignment of 4 would misread any width that is not
    // a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _size, _size, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    // The slots must go together with the pixels, or a later lookup would point at cleared texels.
    _slots.clear();
    _shelfX = _shelfY = _shelfHeight = 0;
}

// The pointer stays good while later glyphs are added, but dies when the atlas is reset, so use it
// before the next call. Null means the glyph is larger than the atlas.
const TextRenderer::Slot* TextRenderer::Find(FontGlyph glyph, float pixelSize, UiBatch& batch) {
    const int px = std::max(1, static_cast<int>(std::lround(pixelSize)));
    const std::uint64_t key = Key(glyph, px);
    if (auto it = _slots.find(key); it != _slots.end()) return &it->second;
    const FontSet::Bitmap bitmap = _fonts.Rasterize(glyph, static_cast<float>(px));
    // Checked before anything is flushed, so a glyph that passes is sure to have room in an
    // emptied atlas.
    if (bitmap.width + kPadding > _size || bitmap.height + kPadding > _size) return nullptr;
    // Starts a new shelf below the tallest glyph of this one. In an atlas 1024 wide with _shelfX
    // at 1010, a glyph 20 wide needs 1031 and moves down.
    if (_shelfX + bitmap.width + kPadding > _size) {
        _shelfX = 0;
        _shelfY += _shelfHeight;
        _shelfHeight = 0;
    }
    if (_shelfY + bitmap.height + kPadding > _size) {
        // Full: draw what was queued with the old glyphs, then start an empty atlas.
        batch.Flush();
        Reset();
    }
    Slot slot{};
    slot.width = bitmap.width;
    slot.height = bitmap.height;
    slot.offsetX = bitmap.offsetX;
    slot.offsetY = bitmap.offsetY;
    // A blank glyph uploads nothing but still gets a slot, which saves rasterising it again;
    // DrawGlyphs skips it by its zero width.
    if (bitmap.width > 0 && bitmap.height > 0) {
        glBindTexture(GL_TEXTURE_2D, _texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, _shelfX, _shelfY, bitmap.width, bitmap.height, GL_RED,
                        GL_UNSIGNED_BYTE, bitmap.pixels.data());
        const float size = static_cast<float>(_size);
        // Bitmap rows run top down; the atlas keeps them as stored, so v grows downwards.
        slot.u0 = static_cast<float>(_shelfX) / size;
        slot.v0 = static_cast<float>(_shelfY) / size;
        slot.u1 = static_cast<float>(_shelfX + bitmap.width) / size;
        slot.v1 = static_cast<float>(_shelfY + bitmap.height) / size;
    }
    _shelfX += bitmap.width + kPadding;
    _shelfHeight = std::max(_shelfHeight, bitmap.height + kPadding);
    return &_slots.emplace(key, slot).first->second;
}

TextRenderer::Drawn TextRenderer::Draw(UiBatch& batch, const TextBlock& block, glm::vec2 topLeft, float alpha,
                                       bool outline) {
    if (outline) {
        // Every edge first, so no glyph's edge falls over its neighbour.
        const glm::vec4 dark{0.0f, 0.0f, 0.0f, 0.7f};
        for (glm::vec2 offset : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)})
            DrawGlyphs(batch, block, topLeft, offset, &dark, alpha, nullptr);
    }
    // Only this last pass is measured, so the reported boxes leave out the outline.
    Drawn drawn;
    drawn.wordCut = block.wordCut;
    DrawGlyphs(batch, block, topLeft, glm::vec2(0.0f), nullptr, alpha, &drawn);
    return drawn;
}

void TextRenderer::DrawGlyphs(UiBatch& batch, const TextBlock& block, glm::vec2 topLeft, glm::vec2 offset,
                              const glm::vec4* tint, float alpha, Drawn* drawn) {
    batch.SetTexture(_texture, true);
    std::vector<glm::vec2> lo, hi;  // per line, while drawing
    if (drawn) {
        // Bounds start inside out. A line where nothing is drawn keeps hi below lo, which is how
        // the totals below recognise it.
        lo.assign(block.lines.size(), glm::vec2(1e9f));
        hi.assign(block.lines.size(), glm::vec2(-1e9f));
    }
    std::size_t line = 0;
    for (std::size_t i = 0; i < block.glyphs.size(); ++i) {
        const PlacedGlyph& g = block.glyphs[i];
        const Slot* slot = Find(g.glyph, g.pixelSize, batch);
        // Find may have flushed the batch and uploaded to the atlas, so the texture is set again
        // before the quad is queued.
        batch.SetTexture(_texture, true);
        if (!slot || slot->width == 0) continue;
        // The pen is in y-down block space; the screen is y up.
        const float left = std::round(topLeft.x + g.pen.x) + static_cast<float>(slot->offsetX) + offset.x;
        // offsetY counts downwards, hence the minus. With topLeft.y 500, pen.y 20 and offsetY -15
        // the top is 495, and a height of 15 puts the bottom on the baseline at 480.
        const float top = std::round(topLeft.y - g.pen.y) - static_cast<float>(slot->offsetY) + offset.y;
        const float bottom = top - static_cast<float>(slot->height);
        const float right = left + static_cast<float>(slot->width);
        const float lean = g.italic ? kItalicSlant : 0.0f;
        const float baseline = std::round(topLeft.y - g.pen.y) + offset.y;
        // Each corner shifts by its height above the baseline: an italic's top 15 pixels up moves
        // 3 to the right, and parts below the baseline move left.
        const glm::vec2 corners[4] = {{left + lean * (bottom - baseline), bottom},
                                      {right + lean * (bottom - baseline), bottom},
                                      {right + lean * (top - baseline), top},
                                      {left + lean * (top - baseline), top}};
        const glm::vec2 uvs[4] = {
            {slot->u0, slot->v1}, {slot->u1, slot->v1}, {slot->u1, slot->v0}, {slot->u0, slot->v0}};
        // The tint replaces the colour but keeps the glyph's alpha, so the outline of
        // half-transparent text fades too: 0.7 * 0.5 = 0.35.
        glm::vec4 colour = tint ? glm::vec4(glm::vec3(*tint), tint->a * g.color.a) : g.color;
        colour.a *= alpha;
        batch.Quad(corners, uvs, colour);
        if (!drawn) continue;
        // Glyphs are stored line after line, so the line index only moves forwards; the loop also
        // steps over lines without glyphs.
        while (line + 1 < block.lines.size() && i >= block.lines[line].first + block.lines[line].count)
            ++line;
        for (const glm::vec2& c : corners) {
            lo[line] = glm::min(lo[line], c);
            hi[line] = glm::max(hi[line], c);
        }
    }
    if (!drawn) return;
    glm::vec2 allLo(1e9f), allHi(-1e9f);
    for (std::size_t l = 0; l < block.lines.size(); ++l) {
        const bool any = hi[l].x >= lo[l].x;
        drawn->lines.push_back({block.lines[l].text, any ? UiRect{lo[l], hi[l] - lo[l]} : UiRect{}});
        if (!any) continue;
        allLo = glm::min(allLo, lo[l]);
        allHi = glm::max(allHi, hi[l]);
    }
    if (allHi.x >= allLo.x) drawn->glyphs = {allLo, allHi - allLo};
}

// The key holds box, scale limit, style, colour and text. Colour belongs in it because the layout
// stores it in every glyph. The reference lasts until a later call clears the map.
const FittedText& TextRenderer::Fitted(const std::vector<TextRun>& runs, glm::vec2 box, float smallestScale) {
    std::string key;
    char number[160];
    std::snprintf(number, sizeof number, "%.2f|%.2f|%.3f", box.x, box.y, smallestScale);
    key += number;
    for (const TextRun& run : runs) {
        std::snprintf(number, sizeof number, "|%.2f|%d%d|%.3f,%.3f,%.3f,%.3f|", run.pixelSize,
                      run.bold ? 1 : 0, run.italic ? 1 : 0, run.color.r, run.color.g, run.color.b,
                      run.color.a);
        key += number;
        key += run.text;
    }
    if (auto it = _fitted.find(key); it != _fitted.end()) return it->second;
    // Counters and timers make new texts all the time: start afresh now and then.
    if (_fitted.size() > 4096) _fitted.clear();
    return _fitted.emplace(std::move(key), FitText(_fonts, runs, box, smallestScale)).first->second;
}

TextRenderer::Drawn TextRenderer::DrawFitted(UiBatch& batch, const std::vector<TextRun>& runs,
                                             const UiRect& rect, float smallestScale, float alpha,
                                             bool outline) {
    // The layout has already centred each line across the rect's width, so only the height is
    // centred here. With y up, a rect at 100 that is 40 high and a block of 24 give a top of 132,
    // leaving 8 pixels on either side.
    const FittedText& fitted = Fitted(runs, rect.size, smallestScale);
    if (fitted.block.glyphs.empty()) return {};
    // On whole pixels, so the glyphs land where the fitting measured them.
    const glm::vec2 topLeft =
        glm::round(glm::vec2(rect.x(), rect.y() + (rect.height() + fitted.block.size.y) * 0.5f));
    Drawn drawn = Draw(batch, fitted.block, topLeft, alpha, outline);
    // Draw knows nothing of the fitting, so its scale and outcome are filled in here.
    drawn.scale = fitted.scale;
    drawn.fits = fitted.fits;
    return drawn;
}

}  // namespace zr
