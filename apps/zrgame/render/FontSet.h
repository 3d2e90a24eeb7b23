// The fonts text is drawn with, tried glyph by glyph: DejaVu Sans (Latin, Cyrillic, Arabic
// presentation forms), then WenQuanYi Micro Hei (Chinese, Japanese, Korean), then Loma (Thai),
// each in a regular and a bold cut. Text arrives as the game hands it over: Arabic already
// shaped into presentation forms and in visual order, so glyphs are simply placed left to right.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zr {

struct FontGlyph {
    int face = 0;   // index into the set's faces
    int glyph = 0;  // the face's glyph index; 0 is the face's "missing" box
};

struct FontMetrics {
    float ascent = 0;      // pixels above the baseline
    float lineHeight = 0;  // pixels from one baseline to the next
};

class FontSet {
public:
    // The system fonts the game's languages need; missing files are logged and skipped.
    static std::unique_ptr<FontSet> LoadDefault();
    // Faces from these files, in fallback order, as the regular and the bold chain.
    FontSet(const std::vector<std::filesystem::path>& regular,
            const std::vector<std::filesystem::path>& bold);
    ~FontSet();

    bool empty() const { return _faces.empty(); }
    // The first face of the chain that has the character; face 0 glyph 0 when none has it.
    FontGlyph Find(char32_t codepoint, bool bold) const;
    bool Covers(char32_t codepoint) const;

    float Advance(FontGlyph glyph, float pixelSize) const;
    // Where the glyph's pixels lie at `pixelSize`, from the pen on the baseline (y down); empty
    // for a blank glyph. The same box Rasterize fills.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Box GlyphBox(FontGlyph glyph, float pixelSize) const;
    FontMetrics Metrics(float pixelSize) const;
    // The glyph's coverage bitmap at `pixelSize`: `width` × `height` bytes, with its top-left
    // corner `offsetX`, `offsetY` pixels from the pen on the baseline (y down).
    struct Bitmap {
        int width = 0, height = 0, offsetX = 0, offsetY = 0;
        std::vector<std::uint8_t> pixels;
    };
    Bitmap Rasterize(FontGlyph glyph, float pixelSize) const;

private:
    struct Face;
    std::vector<std::unique_ptr<Face>> _faces;
    std::vector<int> _regular, _bold;  // face indices in fallback order
    mutable std::unordered_map<std::uint64_t, FontGlyph> _found;
};

// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// A code point as UTF-8.
std::string EncodeUtf8(char32_t c);

}  // namespace zr
