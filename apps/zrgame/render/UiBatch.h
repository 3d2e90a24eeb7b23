// Collects the flat pictures of the user interface (rectangles, glyphs, fans) into one vertex
// buffer and draws them in as few calls as the textures and clip rectangles allow. Positions are
// screen pixels, origin bottom-left, y up, as the engine's user interface measures them.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "apps/zrgame/render/Gl.h"
#include "engine/ui/UiRect.h"

namespace zr {

class UiBatch {
public:
    UiBatch();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    bool ready() const { return _ready; }
    void Begin(glm::ivec2 screen);
    // Draws what is queued (a texture or clip change does this too).
    void Flush();

    // `texture` is an RGBA texture, or an alpha-only one (glyphs) when `alphaOnly`.
    void SetTexture(GLuint texture, bool alphaOnly = false);
    // Clips what follows to `rect` (pixels); nothing stops clipping.
    void SetClip(const std::optional<UiRect>& rect);

    // An axis-aligned rectangle with texture coordinates `uv` (min and size).
    void Rect(const UiRect& rect, const glm::vec4& colour, const UiRect& uv = {{0, 0}, {1, 1}});
    // A quad from four corners (counter-clockwise from the lower left) and their uvs.
    void Quad(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec4& colour);
    void Triangle(const glm::vec2 (&corners)[3], const glm::vec2 (&uvs)[3], const glm::vec4& colour);

private:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        std::uint8_t colour[4];
    };
    void Push(glm::vec2 position, glm::vec2 uv, const glm::vec4& colour);

    GlProgram _program;
    GLuint _vao = 0, _vbo = 0;
    bool _ready = false;
    glm::ivec2 _screen{1};
    GLuint _texture = 0;
    bool _alphaOnly = false;
    std::optional<UiRect> _clip;
    std::vector<Vertex> _vertices;
};

}  // namespace zr
