/*
 * Loads fonts into two fallback chains, regular and bold, and finds for each character the first
 * face that has it. Find gives a face and glyph pair, which Advance, GlyphBox and Rasterize then
 * take to measure or draw. Sizes are pixels per em throughout, so results for the same size fit
 * together. With no font loaded, the measuring methods return rough or empty values instead of
 * failing. The UTF-8 helpers at the end turn text into code points and back.
 */
#include "apps/zrgame/render/FontSet.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace zr {

// The font info reads straight from data for as long as it is used, so the bytes must stay
// unchanged while the face lives.
struct FontSet::Face {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

namespace {

const std::filesystem::path kFontDir = "/usr/share/fonts/truetype";

std::unique_ptr<std::vector<unsigned char>> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    return std::make_unique<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                        std::istreambuf_iterator<char>());
}

}  // namespace

// The order is the priority: a character found in several fonts comes from the earliest. The
// collection file stands in both lists, so bold text takes those glyphs from the regular file.
std::unique_ptr<FontSet> FontSet::LoadDefault() {
    return std::make_unique<FontSet>(
        std::vector<std::filesystem::path>{kFontDir / "dejavu/DejaVuSans.ttf",
                                           kFontDir / "wqy/wqy-microhei.ttc", kFontDir / "tlwg/Loma.ttf"},
        std::vector<std::filesystem::path>{kFontDir / "dejavu/DejaVuSans-Bold.ttf",
                                           kFontDir / "wqy/wqy-microhei.ttc",
                                           kFontDir / "tlwg/Loma-Bold.ttf"});
}

FontSet::FontSet(const std::vector<std::filesystem::path>& regular,
                 const std::vector<std::filesystem::path>& bold) {
    std::unordered_map<std::string, int> loaded;
    auto load = [&](const std::filesystem::path& path, std::vector<int>& chain) {
        // A file named in both lists is loaded once and shared. If all the default fonts load, the
        // regular chain is 0, 1, 2 and the bold one 3, 1, 4.
        if (auto it = loaded.find(path.string()); it != loaded.end()) {
            chain.push_back(it->second);
            return;
        }
        auto bytes = ReadFile(path);
        auto face = std::make_unique<Face>();
        // Offset index 0 picks the first font of a collection; for a plain font file it is the
        // start. A file that fails is left out of the chain, and the others still load.
        if (!bytes ||
            !stbtt_InitFont(&face->info, bytes->data(), stbtt_GetFontOffsetForIndex(bytes->data(), 0))) {
            Log::Warning("[FontSet] Font " + path.string() +
                         " is missing or unreadable; its scripts show as boxes");
            return;
        }
        face->data = std::move(*bytes);
        // The font info points into the bytes: initialise again now that they have moved.
        stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0));
        stbtt_GetFontVMetrics(&face->info, &face->ascent, &face->descent, &face->lineGap);
        const int index = static_cast<int>(_faces.size());
        _faces.push_back(std::move(face));
        loaded.emplace(path.string(), index);
        chain.push_back(index);
    };
    for (const auto& path : regular) load(path, _regular);
    for (const auto& path : bold) load(path, _bold);
    // Applies only when no bold face loaded at all; bold text then looks like regular text.
    if (_bold.empty()) _bold = _regular;
}

// Defined here because destroying the faces needs the complete Face type.
FontSet::~FontSet() = default;

// Walks the chain once per character and weight, then answers from _found. That cache is written
// although the method is const, so calls from several threads need a lock around them.
FontGlyph FontSet::Find(char32_t codepoint, bool bold) const {
    // The lowest bit holds the weight, so both variants of a character have their own entry: 'A'
    // (65) gives 130 for regular and 131 for bold.
    const std::uint64_t key = (static_cast<std::uint64_t>(codepoint) << 1) | (bold ? 1u : 0u);
    if (auto it = _found.find(key); it != _found.end()) return it->second;
    FontGlyph found;
    const auto& chain = bold ? _bold : _regular;
    for (int face : chain) {
        const int glyph =
            stbtt_FindGlyphIndex(&_faces[static_cast<std::size_t>(face)]->info, static_cast<int>(codepoint));
        if (glyph != 0) {
            found = {face, glyph};
            break;
        }
    }
    // Glyph 0 is a font's missing-character glyph, so an unknown character shows as the first
    // face's box. The miss is cached like a hit.
    if (found.glyph == 0 && !chain.empty()) found.face = chain.front();
    _found.emplace(key, found);
    return found;
}

bool FontSet::Covers(char32_t codepoint) const {
    return _faces.empty() ? false : Find(codepoint, false).glyph != 0;
}

float FontSet::Advance(FontGlyph glyph, float pixelSize) const {
    if (_faces.empty()) return pixelSize * 0.5f;
    const Face& face = *_faces[static_cast<std::size_t>(glyph.face)];
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face.info, glyph.glyph, &advance, &bearing);
    // The result is not rounded, so a line's width adds up without drift. An advance of 1024 units
    // in a 2048-unit em is 10 pixels at size 20.
    return static_cast<float>(advance) * stbtt_ScaleForMappingEmToPixels(&face.info, pixelSize);
}

FontMetrics FontSet::Metrics(float pixelSize) const {
    if (_faces.empty()) return {pixelSize * 0.8f, pixelSize * 1.2f};
    // The first regular face sets the line height for all text, so a fallback glyph does not
    // change it. If only bold faces loaded, face 0 stands in.
    const Face& face = *_faces[static_cast<std::size_t>(_regular.empty() ? 0 : _regular.front())];
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, pixelSize);
    return {static_cast<float>(face.ascent) * scale,
            static_cast<float>(face.ascent - face.descent + face.lineGap) * scale};
}

FontSet::Box FontSet::GlyphBox(FontGlyph glyph, float pixelSize) const {
    Box box;
    if (_faces.empty()) return box;
    const Face& face = *_faces[static_cast<std::size_t>(glyph.face)];
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, pixelSize);
    // The box is relative to the pen on the baseline with y going down, so y0 is negative for what
    // rises above it. Rasterize uses the same call and scale, so its bitmap has exactly this size.
    stbtt_GetGlyphBitmapBox(&face.info, glyph.glyph, scale, scale, &box.x0, &box.y0, &box.x1, &box.y1);
    return box;
}

FontSet::Bitmap FontSet::Rasterize(FontGlyph glyph, float pixelSize) const {
    Bitmap bitmap;
    if (_faces.empty()) return bitmap;
    const Face& face = *_faces[static_cast<std::size_t>(glyph.face)];
    const float scale = stbtt_ScaleForMappingEmToPixels(&face.info, pixelSize);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face.info, glyph.glyph, scale, scale, &x0, &y0, &x1, &y1);
    bitmap.width = x1 - x0;
    bitmap.height = y1 - y0;
    bitmap.offsetX = x0;
    bitmap.offsetY = y0;
    // A glyph without an outline, such as a space, has an empty box and returns with no pixels.
    if (bitmap.width <= 0 || bitmap.height <= 0) return bitmap;
    // One byte of coverage per pixel, rows packed without padding, which is why the width is also
    // passed as the stride.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    stbtt_MakeGlyphBitmap(&face.info, bitmap.pixels.data(), bitmap.width, bitmap.height, bitmap.width, scale,
                          scale, glyph.glyph);
    return bitmap;
}

// Bad input never stops the decoding: each failed step gives one U+FFFD and moves on a single
// byte, so the next valid character is still found. The bytes E2 41 give U+FFFD and then 'A'.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5 bits for length 2, 4 for 3 and 3 for 4. For C3
        // A9 the lead leaves 3, and (3 << 6) | 0x29 is 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Three bytes carry 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

}  // namespace zr
