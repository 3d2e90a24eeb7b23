/*
 * Saves one frame as a PNG with a JSON listing beside it. The pixels are read from OpenGL,
 * flipped, made opaque and encoded; then the folder is checked, and the PNG is written before the
 * listing is built. A failed check or write fills error and returns false, and if only the listing
 * fails, the PNG stays on disk. An OpenGL context must be current.
 */
#include "apps/zrgame/render/Screenshot.h"

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "apps/zrgame/render/Gl.h"
#include "apps/zrgame/render/UiRenderer.h"
#include "engine/web/Texture2D.h"

namespace zr {
namespace {

// The whole file or an error: a full disk shows only when the stream is flushed and closed.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (out) return true;
    error = "cannot write " + file.string();
    return false;
}

}  // namespace

bool Screenshot::Write(const std::filesystem::path& file, glm::ivec2 size,
                       const std::vector<DrawnElement>& drawn, const std::vector<MarkedObject>& marked,
                       bool pointerHeld, std::string& error) {
    // Each side is widened before multiplying, so the byte count of a large picture does not
    // overflow int.
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) *
                                       4);
    glReadBuffer(GL_BACK);
    // Asks for rows without padding, which the buffer's size and the row copies below count on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Texture2D picture(size.x, size.y);
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    // OpenGL delivers the bottom row first. In a picture three rows high, row 0 is copied from row
    // 2, row 1 from itself and row 2 from row 0.
    for (int y = 0; y < size.y; ++y)
        std::memcpy(picture.pixels.data() + row * static_cast<std::size_t>(y),
                    bottomUp.data() + row * static_cast<std::size_t>(size.y - 1 - y), row);
    // Every pixel is opaque on screen, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < picture.pixels.size(); i += 4) picture.pixels[i] = 255;
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    // F12's screenshots folder is made on first use; a folder given on the command line or in a
    // script must exist, so a mistyped path is reported instead of filled.
    std::error_code ec;
    // A bare file name has no parent path and goes to the working directory. Passing ec keeps
    // is_directory from throwing, so a check that fails counts as a missing folder.
    if (file.has_parent_path() && !std::filesystem::is_directory(file.parent_path(), ec)) {
        error = "cannot write " + file.string() + ": the folder " + file.parent_path().string() +
                " does not exist";
        return false;
    }
    if (!WriteFile(file, std::string(reinterpret_cast<const char*>(png.data()), png.size()), error))
        return false;
    // Four numbers in braces become a JSON array: x, y, width, height.
    const auto box = [](const UiRect& r) { return nlohmann::json{r.x(), r.y(), r.width(), r.height()}; };
    nlohmann::json elements = nlohmann::json::array();
    for (const DrawnElement& e : drawn) {
        nlohmann::json element{
            {"path", e.path}, {"kind", e.kind}, {"rect", box(e.rect)}, {"text", e.text}, {"alpha", e.alpha}};
        // An element without a clip gets no such key, so readers must test for it; a label without
        // drawn glyphs has the key "glyphs" with null.
        if (e.clip) element["clip"] = box(*e.clip);
        // Kinds other than Image and Label carry only the shared fields above.
        if (e.kind == "Image") {
            element["colour"] = {e.colour.r, e.colour.g, e.colour.b, e.colour.a};
            element["textured"] = e.textured;
            element["fill"] = e.fill;
        }
        if (e.kind == "Label") {
            // Where the text's pixels went, line by line, and how it was fitted.
            element["glyphs"] = e.glyphs.width() > 0 ? box(e.glyphs) : nlohmann::json();
            nlohmann::json lines = nlohmann::json::array();
            for (const DrawnElement::TextLine& line : e.lines)
                lines.push_back({{"text", line.text},
                                 {"glyphs", line.glyphs.width() > 0 ? box(line.glyphs) : nlohmann::json()}});
            element["lines"] = std::move(lines);
            element["textScale"] = e.textScale;
            element["wordCut"] = e.wordCut;
        }
        elements.push_back(std::move(element));
    }
    nlohmann::json objects = nlohmann::json::array();
    for (const MarkedObject& o : marked)
        objects.push_back({{"name", o.name},
                           {"rect", {o.rect.x(), o.rect.y(), o.rect.width(), o.rect.height()}},
                           {"colour", {o.colour.r, o.colour.g, o.colour.b, o.colour.a}},
                           {"seen", o.seen},
                           {"head", {o.head.x, o.head.y}},
                           {"alive", o.alive}});
    const std::string listing = nlohmann::json{
        {"width", size.x},
        {"height", size.y},
        {"pointerHeld", pointerHeld},
        {"elements", elements},
        {"objects", objects}}.dump(1);
    // The ending is added and not swapped: shot.png is listed in shot.png.json.
    if (!WriteFile(file.string() + ".json", listing, error)) return false;
    return true;
}

}  // namespace zr
