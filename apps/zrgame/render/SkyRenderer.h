// The sky behind a map: the map's generated sky picture (an equirectangular view of the upper
// half, clouds over a gradient) or a plain gradient, and the sun's disc and glow where the
// map's sun shines from. Drawn after the opaque geometry at the far plane, so only the pixels
// nothing covers pay for it.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "apps/zrgame/render/Gl.h"

namespace zr {

struct GlTexture;

class SkyRenderer {
public:
    SkyRenderer();
    ~SkyRenderer();
    SkyRenderer(const SkyRenderer&) = delete;
    SkyRenderer& operator=(const SkyRenderer&) = delete;

    bool ready() const { return _ready; }
    // `towardsSun` is a unit vector; `picture` may be null (the gradient alone).
    void Draw(const glm::mat4& viewProjection, const glm::vec3& eye, const glm::vec3& towardsSun,
              const glm::vec3& horizon, const GlTexture* picture);

private:
    GlProgram _program;
    GLuint _vao = 0;
    bool _ready = false;
};

}  // namespace zr
