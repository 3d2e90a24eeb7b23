// GL textures for what the engine names as pictures: PNG resources by path (sprites, material
// textures) and pixels made at run time (UiTexture: a downloaded news picture). Textures keep
// OpenGL's row order, bottom first, so v = 0 is the bottom of the picture.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "apps/zrgame/render/Gl.h"

namespace zr {

struct UiTexture;

struct GlTexture {
    GLuint id = 0;
    glm::ivec2 size{0};
    bool mipmapped = false;
    // The see-through middle of the picture (0 to 1 in its texture coordinates, lower corner
    // then upper), empty when there is none worth leaving out: a frame or vignette draws round it.
    glm::vec4 clearMiddle{0.0f};
    bool HasClearMiddle() const { return clearMiddle.z > clearMiddle.x; }
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A 1 × 1 white texture, for flat colours.
    const GlTexture& white() const { return _white; }
    // The PNG resource at `path`, or null when there is none (logged once).
    const GlTexture* Resource(const std::string& path);
    // The PNG resource at `path` made to repeat over a surface, with mipmaps (materials, the sky).
    const GlTexture* Tiled(const std::string& path);
    // Bytes of every texture held on the GPU, mipmaps included.
    std::size_t bytes() const;
    // The texture of these pixels, uploaded the first time they are seen; null when invalid.
    const GlTexture* Pixels(const std::shared_ptr<const UiTexture>& pixels);
    // Drops uploads whose pixels nobody holds any more.
    void Collect();

private:
    struct Uploaded {
        std::weak_ptr<const UiTexture> owner;
        GlTexture texture;
    };

    GlTexture _white;
    const GlTexture* Load(const std::string& path, bool tiled);

    std::unordered_map<std::string, GlTexture> _resources;  // id 0: looked for, not found
    std::unordered_map<std::string, GlTexture> _tiled;
    std::unordered_map<const UiTexture*, Uploaded> _pixels;
};

}  // namespace zr
