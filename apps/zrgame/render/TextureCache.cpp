/*
 * Uploads pictures to OpenGL once and hands out pointers to the kept textures. PNGs are looked up
 * by path in two maps, plain and tiled, both filled by Load; run-time pixels are looked up by the
 * address of their object. Path entries stay until the destructor, so pointers to them last as
 * long as the cache. Pixel entries hold a weak reference to their source, and a pointer to one is
 * good until Collect or a later Pixels call drops it. Creating, filling and destroying the cache
 * all need a current GL context.
 */
#include "apps/zrgame/render/TextureCache.h"

#include <cstring>
#include <span>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTexture.h"
#include "engine/web/Texture2D.h"

namespace zr {
namespace {

// Leaves the new texture bound, which Load relies on when it adds mipmaps and changes the
// wrapping. The caller owns the id: GlTexture has no destructor, so copies are cheap but something
// must delete it.
GlTexture Upload(int width, int height, const std::uint8_t* rgba) {
    GlTexture texture;
    texture.size = {width, height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // GL's default minifying filter expects mipmaps, and a texture without them would sample as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// The largest box round the middle of the picture whose pixels are all wholly see-through,
// grown a step at a time in both directions; empty when it covers under a twentieth.
glm::vec4 ClearMiddle(int width, int height, const std::uint8_t* rgba) {
    auto clear = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] != 0) return false;
        return true;
    };
    // The box spans cx - hx to cx + hx, both ends included, so it is an odd number of pixels wide.
    // In a picture 4 wide, cx is 2 and the box can reach columns 1 to 3.
    const int cx = width / 2, cy = height / 2;
    int hx = 0, hy = 0;
    for (bool grew = true; grew;) {
        grew = false;
        if (cx - hx - 1 >= 0 && cx + hx + 1 < width && clear(cx - hx - 1, cy - hy, cx + hx + 1, cy + hy))
            ++hx, grew = true;
        if (cy - hy - 1 >= 0 && cy + hy + 1 < height && clear(cx - hx, cy - hy - 1, cx + hx, cy + hy + 1))
            ++hy, grew = true;
    }
    // The first test catches an opaque middle pixel, where the box never grew. The second is the
    // size limit: in a 100 × 100 picture, 21 × 21 gives 441 * 20 = 8820 and is refused, while 23 ×
    // 23 gives 10580 and is kept.
    if (!clear(cx - hx, cy - hy, cx + hx, cy + hy) || (2 * hx + 1) * (2 * hy + 1) * 20 < width * height)
        return glm::vec4(0.0f);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // One is added at the upper end because the last pixel belongs to the box: cx 50 and hx 11 in
    // a width of 100 give 0.39 to 0.62.
    return {static_cast<float>(cx - hx) / w, static_cast<float>(cy - hy) / h,
            static_cast<float>(cx + hx + 1) / w, static_cast<float>(cy + hy + 1) / h};
}

}  // namespace

TextureCache::TextureCache() {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white = Upload(1, 1, white);
}

TextureCache::~TextureCache() {
    glDeleteTextures(1, &_white.id);
    for (auto* cache : {&_resources, &_tiled})
        for (auto& [path, texture] : *cache)
            if (texture.id) glDeleteTextures(1, &texture.id);
    for (auto& [key, uploaded] : _pixels) glDeleteTextures(1, &uploaded.texture.id);
}

const GlTexture* TextureCache::Resource(const std::string& path) {
    return Load(path, false);
}

const GlTexture* TextureCache::Tiled(const std::string& path) {
    return Load(path, true);
}

// The slot is made before the file is read, so a failed picture stays in the map with id 0 and
// later calls return null without reading or logging again. The two maps are separate because the
// same path needs different wrapping and filtering in each.
const GlTexture* TextureCache::Load(const std::string& path, bool tiled) {
    auto& cache = tiled ? _tiled : _resources;
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.id ? &it->second : nullptr;
    GlTexture& slot = cache[path];
    auto bytes = Resources::LoadBytes(path, ".png");
    Texture2D picture;
    std::string error;
    if (!bytes) {
        Log::Warning("[TextureCache] No picture \"" + path + "\"; drawn in flat colour");
        return nullptr;
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    if (!picture.LoadImage(std::span(data, bytes->size()), &error)) {
        Log::Warning("[TextureCache] Picture \"" + path + "\" does not decode: " + error);
        return nullptr;
    }
    // Pictures come top row first; GL wants the bottom row first.
    std::vector<std::uint8_t> flipped(picture.pixels.size());
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(flipped.data() + row * static_cast<std::size_t>(y),
                    picture.pixels.data() + row * static_cast<std::size_t>(picture.height - 1 - y), row);
    slot = Upload(picture.width, picture.height, flipped.data());
    // Measured on the flipped rows, so its y values count from the bottom like the texture
    // coordinates.
    if (!tiled) slot.clearMiddle = ClearMiddle(picture.width, picture.height, flipped.data());
    if (tiled) {
        // Mipmaps keep distant floors calm and cheap to sample (one level a pixel); the sky and materials
        // repeat.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        slot.mipmapped = true;
    }
    return &slot;
}

std::size_t TextureCache::bytes() const {
    auto size = [](const GlTexture& t) {
        const std::size_t base = static_cast<std::size_t>(t.size.x) * static_cast<std::size_t>(t.size.y) * 4;
        // Each mipmap level has a quarter of the pixels of the one before, which adds up to about
        // a third more: 256 × 256 is 262144 bytes, or 349525 with mipmaps.
        return t.mipmapped ? base * 4 / 3 : base;
    };
    std::size_t total = size(_white);
    for (const auto* cache : {&_resources, &_tiled})
        for (const auto& [path, texture] : *cache)
            if (texture.id) total += size(texture);
    for (const auto& [key, uploaded] : _pixels) total += size(uploaded.texture);
    return total;
}

// Looks up the object, not its contents, so changed pixels need a new UiTexture to be seen. Rows
// go up in the order they are stored, without the flip Load does.
const GlTexture* TextureCache::Pixels(const std::shared_ptr<const UiTexture>& pixels) {
    if (!pixels || !pixels->valid()) return nullptr;
    auto it = _pixels.find(pixels.get());
    // The same address may come back for new pixels once the old ones are gone.
    if (it != _pixels.end() && it->second.owner.lock() == pixels) return &it->second.texture;
    if (it != _pixels.end()) {
        glDeleteTextures(1, &it->second.texture.id);
        _pixels.erase(it);
    }
    Uploaded uploaded{pixels, Upload(pixels->width, pixels->height, pixels->rgba.data())};
    return &_pixels.emplace(pixels.get(), uploaded).first->second.texture;
}

// Ids freed here may not be in use by drawing that is still queued in a batch.
void TextureCache::Collect() {
    for (auto it = _pixels.begin(); it != _pixels.end();) {
        if (it->second.owner.expired()) {
            glDeleteTextures(1, &it->second.texture.id);
            it = _pixels.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace zr
